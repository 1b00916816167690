/*
 * Scope guards for tests. ScriptedMessages, RecordingUrls and RecordingProgress each install a
 * replacement through a seam in their constructor, keep the presenter or factory it returns, and
 * reinstall that in their destructor. FileSizeLimit lowers the process's soft file-size limit and
 * ImmutableItem sets a file's immutable attribute; both undo it on destruction.
 */
#include "TestSupport.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// All state lives in the shared record, which the factory also keeps, so a test can read it after
// the window is destroyed.
class RecordingWindow : public ProgressWindow
{
public:
    RecordingWindow(std::shared_ptr<ProgressRecord> record, int cancelAfter)
        : m_record(std::move(record)), m_cancelAfter(cancelAfter)
    {}
    void setLabel(const QString& text) override { m_record->label = text; }
    QString label() const override { return m_record->label; }
    void setLabelTextSize(int points) override { m_record->labelTextSize = points; }
    void setMaximum(int maximum) override { m_record->maximum = maximum; }
    int maximum() const override { return m_record->maximum; }
    void setValue(int value) override { m_record->values.append(value); }
    int value() const override { return m_record->values.isEmpty() ? 0 : m_record->values.last(); }
    void setCancellable(bool cancellable) override { m_record->cancellable = cancellable; }
    // With cancelAfter 2, this turns true after the second updateNow; with 0 it is true from the
    // start; a negative value never cancels.
    bool wasCancelled() const override { return m_cancelAfter >= 0 && m_record->updates >= m_cancelAfter; }
    void show() override { m_record->shown = true; }
    void updateNow() override { ++m_record->updates; }
    void close() override { m_record->closed = true; }

private:
    std::shared_ptr<ProgressRecord> m_record;
    int m_cancelAfter;
};

// Returns false if the open or either ioctl fails; setting this flag usually requires privilege.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Read-modify-write, so the item's other attribute flags are kept.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

ScriptedMessages::ScriptedMessages()
{
    m_previous = MessageSeam::install([this](const MessageDialog& dialog) {
        m_shown.append(dialog);
        // Queued answers are used in order; once none are left, each dialog gets m_default.
        return m_answers.isEmpty() ? MessageAnswer{m_default} : m_answers.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages()
{
    MessageSeam::install(std::move(m_previous));
}

QStringList ScriptedMessages::messages() const
{
    QStringList texts;
    for (const auto& dialog : m_shown)
        texts.append(dialog.message);
    return texts;
}

RecordingUrls::RecordingUrls()
{
    m_previous = UrlOpenerSeam::install([this](const QString& address) {
        m_opened.append(address);
        return true;
    });
}

RecordingUrls::~RecordingUrls()
{
    UrlOpenerSeam::install(std::move(m_previous));
}

RecordingProgress::RecordingProgress()
{
    m_previous = ProgressWindow::installFactory([this](QObject* parent) {
        auto record = std::make_shared<ProgressRecord>();
        record->parent = parent;
        m_windows.append(record);
        // m_cancelAfter is copied when each window is made, so a later change affects only windows
        // created afterwards.
        return std::make_unique<RecordingWindow>(record, m_cancelAfter);
    });
}

RecordingProgress::~RecordingProgress()
{
    ProgressWindow::installFactory(std::move(m_previous));
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousLimit = limit.rlim_cur;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the test
    // process.
    m_previousHandler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit stays as it was.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, m_previousHandler);
}

ImmutableItem::ImmutableItem(const QString& path) : m_path(path), m_locked(setImmutable(path, true))
{}

ImmutableItem::~ImmutableItem()
{
    // The flag is cleared only if this object set it, leaving an item it failed to lock untouched.
    if (m_locked)
        setImmutable(m_path, false);
}
