// Two running copies of the program on one pool file: a save in one never silently undoes the
// other's, and opening a pool the other has open says so first. The other copy is this test
// program run again, as a child process, with the disabled test below.
#include "PoolDocumentFixture.h"

#include "ChildGuard.h"

#include "model/PoolFileLock.h"
#include "model/ProgressSeam.h"

#include <QDir>
#include <QProcess>
#include <QDeadlineTimer>
#include <QProcessEnvironment>

#include <chrono>
#include <functional>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

namespace {

const char* const kPoolVariable = "HARBORVALE_COPY_POOL";
const char* const kModeVariable = "HARBORVALE_COPY_MODE";

// The other copy: this program, running only the child's part.
class OtherCopy
{
public:
    // mode "save": opens the pool (anyway, if asked), adds the entry "Other copy", saves it,
    // waiting at most a moment for another copy's save, and ends. "hold": opens the pool and
    // keeps it open until its input closes. "stop placing open", "stop placing save": as "save",
    // but stops where it puts that lock in place, reporting "copy: placing", until it is killed.
    explicit OtherCopy(const QString& pool, const QString& mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kPoolVariable), pool);
        environment.insert(QString::fromLatin1(kModeVariable), mode);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=TwoCopiesChild.DISABLED_OpensThePoolAsTold")});
    }
    ~OtherCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(ChildGuard::kMilliseconds);
        }
    }

    // Waits for the report line that starts so; empty when the child ended first, or hung (a
    // time-out of the child, recorded as such).
    QString waitFor(const QString& start)
    {
        QDeadlineTimer guard(ChildGuard::kMilliseconds);
        while (!guard.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines.append(line);
                if (line.startsWith(start))
                    return line;
            }
            if (m_process.state() == QProcess::NotRunning)
                return {};
            // Returns as soon as a line comes or the child ends; only a hung child meets the guard.
            m_process.waitForReadyRead(int(guard.remainingTime()));
        }
        ADD_FAILURE() << ChildGuard::TimedOut(QStringLiteral("the other copy")).toStdString();
        return {};
    }
    void finish()
    {
        m_process.closeWriteChannel();
        ChildGuard::Finished(m_process, QStringLiteral("the other copy"));
        m_lines += QString::fromUtf8(m_process.readAllStandardOutput()).split(QLatin1Char('\n'));
    }
    void crash()
    {
        m_process.kill();
        EXPECT_TRUE(m_process.waitForFinished(ChildGuard::kMilliseconds));
    }
    QStringList lines() const { return m_lines; }

private:
    QProcess m_process;
    QStringList m_lines;
};

// Runs the other copy once, when this copy's save has begun to write (its check done).
class SaveInterrupter
{
public:
    explicit SaveInterrupter(std::function<void()> other)
    {
        m_previous = ProgressWindow::installFactory([this, other](QObject*) {
            std::function<void()> onSave;
            if (!m_ran)
                onSave = [this, other] {
                    m_ran = true;
                    other();
                };
            return std::make_unique<Window>(std::move(onSave));
        });
    }
    ~SaveInterrupter() { ProgressWindow::installFactory(m_previous); }
    bool ran() const { return m_ran; }

private:
    class Window : public SilentProgressWindow
    {
    public:
        explicit Window(std::function<void()> onSave) : m_onSave(std::move(onSave)) {}
        void show() override
        {
            if (label() == QStringLiteral("Saving File...") && m_onSave)
                std::exchange(m_onSave, {})();
        }

    private:
        std::function<void()> m_onSave;
    };
    ProgressWindow::Factory m_previous;
    bool m_ran = false;
};

class TwoCopiesTest : public PoolDocumentTest
{
protected:
    FolderItem poolWithAnn(const QString& name)
    {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann"));
        return pool.write(path(name));
    }

    // The participants' names in the pool file as it is now on disk.
    QStringList namesOnDisk(const FolderItem& file)
    {
        auto reader = newDocument();
        EXPECT_EQ(reader->OpenFileData(file), PoolDocument::OpenResult::Opened);
        QStringList names;
        for (const auto& entry : reader->poolEntries())
            names.append(entry->name);
        return names;
    }
};

class TwoCopiesChild : public PoolDocumentTest
{
};

void report(const QString& line)
{
    std::printf("copy: %s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

// The other copy's part; it runs only when a test above starts it.
TEST_F(TwoCopiesChild, DISABLED_OpensThePoolAsTold)
{
    const FolderItem file(qEnvironmentVariable(kPoolVariable));
    const QString mode = qEnvironmentVariable(kModeVariable);
    messages.setDefaultAnswer(MessageDialog::Button::Action);
    if (mode.startsWith(QStringLiteral("stop placing "))) {
        const auto stopAt = mode.endsWith(QStringLiteral("open")) ? PoolFileLock::Purpose::Open
                                                                   : PoolFileLock::Purpose::Save;
        PoolFileLock::installPlacingHook([stopAt](PoolFileLock::Purpose purpose) {
            if (purpose != stopAt)
                return;
            report(QStringLiteral("placing"));
            std::string line;
            while (std::getline(std::cin, line)) {
            }
        });
    }
    auto doc = newDocument();
    // Another copy that saves holds its lock until this one has ended: the wait decides nothing.
    doc->SetSaveLockWait(std::chrono::milliseconds(200));
    const bool opened = doc->OpenPoolFile(file);
    report(QStringLiteral("opened %1").arg(opened));
    if (opened && mode != QStringLiteral("hold")) {
        doc->SetEntryName(doc->AddEntry(false), QStringLiteral("Other copy"));
        report(QStringLiteral("saved %1").arg(doc->MenuAction_SaveFile()));
    } else if (opened && mode == QStringLiteral("hold")) {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    for (const MessageDialog& shown : messages.shown())
        report(QStringLiteral("message ") + shown.message);
}

TEST_F(TwoCopiesTest, ASaveThatTheOtherCopyMakesMeanwhileIsNeverLostUnsaid)
{
    const FolderItem file = poolWithAnn(QStringLiteral("shared.hvl"));
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(file));
    doc->SetEntryName(doc->AddEntry(false), QStringLiteral("This copy"));

    // The other copy opens and saves the same pool while this one writes it, after this one has
    // found the file still as it read it.
    QStringList other;
    {
        SaveInterrupter interrupter([&other, &file] {
            OtherCopy copy(file.absoluteFilePath(), QStringLiteral("save"));
            copy.finish();
            other = copy.lines();
        });
        EXPECT_TRUE(doc->MenuAction_SaveFile());
        ASSERT_TRUE(interrupter.ran());
    }
    // It opened the pool, being told that this copy has it open, and was told its save could not
    // be made now: nothing of it went to the file, and nothing it was told is untrue.
    EXPECT_TRUE(other.contains(QStringLiteral("copy: opened 1"))) << other.join('\n').toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("copy: message The pool \u201Cshared.hvl\u201D is open in another copy of "
                                              "Harborvale.")))
        << other.join('\n').toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("copy: saved 0"))) << other.join('\n').toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("copy: message The pool \u201Cshared.hvl\u201D is being saved by another "
                                              "window.")))
        << other.join('\n').toStdString();
    EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy"}));
    EXPECT_FALSE(QFile::exists(PoolFileLock::LockPath(file, PoolFileLock::Purpose::Save)));

    // Once this copy is done, the other saves; this copy's next save then asks before it replaces
    // that.
    OtherCopy later(file.absoluteFilePath(), QStringLiteral("save"));
    later.finish();
    EXPECT_TRUE(later.lines().contains(QStringLiteral("copy: saved 1"))) << later.lines().join('\n').toStdString();
    EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy", "Other copy"}));
    messages.clear();
    messages.answer(MessageDialog::Button::Cancel);
    doc->Edited(PoolEdit::View);
    EXPECT_FALSE(doc->MenuAction_SaveFile());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].message.contains(QStringLiteral("changed by another program")));
    EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy", "Other copy"}));
}

TEST_F(TwoCopiesTest, APoolTheOtherCopyHasOpenIsOpenedOnlyWhenTheUserSaysSo)
{
    const FolderItem file = poolWithAnn(QStringLiteral("open.hvl"));
    const QString marker = PoolFileLock::LockPath(file, PoolFileLock::Purpose::Open);
    {
        OtherCopy holding(file.absoluteFilePath(), QStringLiteral("hold"));
        ASSERT_EQ(holding.waitFor(QStringLiteral("copy: opened")), QStringLiteral("copy: opened 1"));
        EXPECT_TRUE(QFile::exists(marker));

        messages.answer(MessageDialog::Button::Cancel);
        auto declined = newDocument();
        EXPECT_FALSE(declined->OpenPoolFile(file));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("The pool \u201Copen.hvl\u201D is open in another copy of Harborvale."));
        EXPECT_EQ(messages.shown()[0].actionCaption, QStringLiteral("Open Anyway"));
        EXPECT_EQ(view.opened, 0);

        messages.clear();
        messages.answer(MessageDialog::Button::Action);
        auto anyway = newDocument();
        EXPECT_TRUE(anyway->OpenPoolFile(file));
        EXPECT_EQ(messages.shown().size(), 1);
        holding.finish();
    }
    // The other copy has closed it: no question, and this copy now holds the marker itself.
    EXPECT_FALSE(QFile::exists(marker));
    messages.clear();
    {
        auto doc = newDocument();
        EXPECT_TRUE(doc->OpenPoolFile(file));
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
        EXPECT_TRUE(QFile::exists(marker));
    }
    EXPECT_FALSE(QFile::exists(marker));

    // A copy that crashed leaves its marker behind, which counts for nothing.
    OtherCopy crashed(file.absoluteFilePath(), QStringLiteral("hold"));
    ASSERT_EQ(crashed.waitFor(QStringLiteral("copy: opened")), QStringLiteral("copy: opened 1"));
    crashed.crash();
    EXPECT_TRUE(QFile::exists(marker));
    auto doc = newDocument();
    EXPECT_TRUE(doc->OpenPoolFile(file));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
}

// However each copy reached the pool, through a link in another folder or by its own name, they
// know of each other: the one that saves second is told, and nothing is lost unsaid.
TEST_F(TwoCopiesTest, CopiesThatReachThePoolThroughALinkKnowOfEachOther)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("pools"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("desktop"))));
    const FolderItem file = poolWithAnn(QStringLiteral("pools/shared.hvl"));
    const QString link = path(QStringLiteral("desktop/office pool.hvl"));
    ASSERT_TRUE(QFile::link(file.absoluteFilePath(), link));

    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(file));
    doc->SetEntryName(doc->AddEntry(false), QStringLiteral("This copy"));
    QStringList other;
    {
        SaveInterrupter interrupter([&other, &link] {
            OtherCopy copy(link, QStringLiteral("save"));
            copy.finish();
            other = copy.lines();
        });
        EXPECT_TRUE(doc->MenuAction_SaveFile());
        ASSERT_TRUE(interrupter.ran());
    }
    EXPECT_TRUE(other.contains(QStringLiteral("copy: message The pool \u201Coffice pool.hvl\u201D is open in another "
                                              "copy of Harborvale.")))
        << other.join('\n').toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("copy: saved 0"))) << other.join('\n').toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("copy: message The pool \u201Coffice pool.hvl\u201D is being saved by "
                                              "another window.")))
        << other.join('\n').toStdString();
    EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy"}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A copy that ends while it puts a lock in place leaves none: the next save and the next open go
// ahead at once, with nothing to ask, and remove the file it had written its details into.
TEST_F(TwoCopiesTest, ACopyThatEndsWhilePlacingItsLockLeavesNoneBehind)
{
    const FolderItem file = poolWithAnn(QStringLiteral("stopped.hvl"));
    const auto sideFiles = [this] {
        return QDir(folder.path())
            .entryList({QStringLiteral(".hvlock-*")}, QDir::Files | QDir::Hidden)
            .size();
    };
    {
        OtherCopy stopped(file.absoluteFilePath(), QStringLiteral("stop placing open"));
        ASSERT_EQ(stopped.waitFor(QStringLiteral("copy: placing")), QStringLiteral("copy: placing"));
        stopped.crash();
    }
    ASSERT_EQ(sideFiles(), 1);
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(file));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    EXPECT_EQ(sideFiles(), 0);

    {
        OtherCopy stopped(file.absoluteFilePath(), QStringLiteral("stop placing save"));
        ASSERT_EQ(stopped.waitFor(QStringLiteral("copy: placing")), QStringLiteral("copy: placing"));
        stopped.crash();
    }
    ASSERT_EQ(sideFiles(), 1);
    doc->SetSaveLockWait(std::chrono::milliseconds(0));
    doc->SetEntryName(doc->AddEntry(false), QStringLiteral("This copy"));
    EXPECT_TRUE(doc->MenuAction_SaveFile());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy"}));
    EXPECT_FALSE(QFile::exists(PoolFileLock::LockPath(file, PoolFileLock::Purpose::Save)));
    EXPECT_EQ(sideFiles(), 0);
}

// A pool file opens through the one routine whether it is opened from the File menu or chosen in
// the new-pool wizard: either way it asks first when another copy has the pool open, holds the
// pool's open lock while the pool is open and lets it go with the pool.
TEST_F(TwoCopiesTest, BothWaysOfOpeningAPoolFileAreToldOfTheOtherCopy)
{
    using Choice = PoolDocument::WizardChoice;
    const FolderItem file = poolWithAnn(QStringLiteral("either.hvl"));
    const QString marker = PoolFileLock::LockPath(file, PoolFileLock::Purpose::Open);
    const auto byWizard = [&file](PoolDocument& doc) {
        const auto chooseFile = [&file] { return Choice{Choice::Ending::OpenExistingFile, file, {}}; };
        return doc.OpenNewStartupWizard(chooseFile) == PoolDocument::WizardOutcome::Opened;
    };
    const struct
    {
        const char* way;
        std::function<bool(PoolDocument&)> open;
    } ways[] = {{"File menu", [&file](PoolDocument& doc) { return doc.OpenPoolFile(file); }},
                {"wizard", byWizard}};
    const QString question =
        QStringLiteral("The pool \u201Ceither.hvl\u201D is open in another copy of Harborvale.");
    OtherCopy holding(file.absoluteFilePath(), QStringLiteral("hold"));
    ASSERT_EQ(holding.waitFor(QStringLiteral("copy: opened")), QStringLiteral("copy: opened 1"));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        for (const bool anyway : {false, true}) {
            messages.clear();
            messages.answer(anyway ? MessageDialog::Button::Action : MessageDialog::Button::Cancel);
            FakePoolView window;
            auto doc = newDocument(window);
            EXPECT_EQ(way.open(*doc), anyway);
            EXPECT_EQ(messages.messages(), QStringList{question});
            EXPECT_EQ(window.shown, anyway ? 1 : 0);
        }
    }
    holding.finish();
    EXPECT_FALSE(QFile::exists(marker));

    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        messages.clear();
        {
            FakePoolView window;
            auto doc = newDocument(window);
            EXPECT_TRUE(way.open(*doc));
            EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
            EXPECT_TRUE(QFile::exists(marker));
        }
        EXPECT_FALSE(QFile::exists(marker));
    }
}

// Another machine's save lock blocks a save for ten minutes as this copy sees it, whatever date it
// carries: seen for nine it still blocks, seen for eleven the save goes ahead.
TEST_F(TwoCopiesTest, AnotherMachinesSaveLockBlocksASaveForTenMinutesAsThisCopySeesIt)
{
    const QDateTime start(QDate(2016, 3, 15), QTime(20, 0), Qt::UTC);
    for (const int minutesBack : {9, 11}) {
        SCOPED_TRACE(minutesBack);
        messages.clear();
        const FolderItem file = poolWithAnn(QStringLiteral("dated %1.hvl").arg(minutesBack));
        FakePoolView window;
        auto doc = newDocument(window);
        ASSERT_TRUE(doc->OpenPoolFile(file));
        doc->SetSaveLockWait(std::chrono::milliseconds(0));
        doc->SetEntryName(doc->AddEntry(false), QStringLiteral("This copy"));

        QFile lock(PoolFileLock::LockPath(file, PoolFileLock::Purpose::Save));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nhv\nscorekeepers-imac.example\n" + QByteArray(32, 'f') + "\n\n");
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(start.addSecs(-60 * minutesBack), QFileDevice::FileModificationTime));
        lock.close();

        for (const int seen : {0, 9}) {
            doc->SetClock([&start, seen] { return start.addSecs(60 * seen); });
            EXPECT_FALSE(doc->MenuAction_SaveFile()) << seen;
        }
        EXPECT_EQ(messages.messages(),
                  QStringList(2, QStringLiteral("The pool \u201C") + file.fileName() +
                                     QStringLiteral("\u201D is being saved by another window.")));
        EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann"}));

        doc->SetClock([&start] { return start.addSecs(60 * 11); });
        EXPECT_TRUE(doc->MenuAction_SaveFile());
        EXPECT_EQ(namesOnDisk(file), QStringList({"The Results", "Ann", "This copy"}));
        EXPECT_FALSE(QFile::exists(lock.fileName()));
    }
}
