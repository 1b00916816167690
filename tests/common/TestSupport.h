#pragma once
// Test doubles for the seams the logic calls: a scripted message presenter and a progress
// recorder. Each installs itself for the life of the object and puts the previous one back.

#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"
#include "model/UrlOpenerSeam.h"

#include <QList>
#include <QString>

#include <memory>

// Records every message shown and answers from a queue of buttons (Action when it runs dry),
// leaving a prompt sheet's "don't show again" box as told.
class ScriptedMessages
{
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answer(MessageDialog::Button button, bool dontShowAgain = false)
    {
        m_answers.append({button, dontShowAgain});
    }
    void setDefaultAnswer(MessageDialog::Button button) { m_default = button; }

    const QList<MessageDialog>& shown() const { return m_shown; }
    QStringList messages() const;
    void clear() { m_shown.clear(); }

private:
    QList<MessageDialog> m_shown;
    QList<MessageAnswer> m_answers;
    MessageDialog::Button m_default = MessageDialog::Button::Action;
    MessageSeam::Presenter m_previous;
};

// What one progress window went through.
struct ProgressRecord
{
    QObject* parent = nullptr;
    QString label;
    int labelTextSize = 0; // 0: never set
    int maximum = 0;
    QList<int> values;  // every value set, in order
    int updates = 0;    // redraws asked for
    bool shown = false; // show() was called
    bool closed = false;
    bool cancellable = false;
};

// Records every progress window opened; cancelAfterUpdates makes wasCancelled() answer true
// once a window has been redrawn that many times (-1: never).
class RecordingProgress
{
public:
    RecordingProgress();
    ~RecordingProgress();
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;

    const QList<std::shared_ptr<ProgressRecord>>& windows() const { return m_windows; }
    void setCancelAfterUpdates(int updates) { m_cancelAfter = updates; }

private:
    QList<std::shared_ptr<ProgressRecord>> m_windows;
    int m_cancelAfter = -1;
    ProgressWindow::Factory m_previous;
};

// Records every address handed to the desktop and answers true.
class RecordingUrls
{
public:
    RecordingUrls();
    ~RecordingUrls();
    RecordingUrls(const RecordingUrls&) = delete;
    RecordingUrls& operator=(const RecordingUrls&) = delete;

    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
    UrlOpenerSeam::Opener m_previous;
};

// Lowers the process's file-size limit for its lifetime; writes beyond it fail with EFBIG, as
// they would on a full disk, even for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_previousLimit = 0;
    void (*m_previousHandler)(int) = nullptr;
};

// Sets the immutable attribute of a file or folder for its lifetime: like a locked file or a
// read-only folder, nothing can write it (or create anything in it), not even root. locked() is
// false where the file system refuses the attribute; tests then skip.
class ImmutableItem
{
public:
    explicit ImmutableItem(const QString& path);
    ~ImmutableItem();
    ImmutableItem(const ImmutableItem&) = delete;
    ImmutableItem& operator=(const ImmutableItem&) = delete;

    bool locked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked = false;
};
