// The action and sequence bases as the control connection drives them, and the connection status.
#include "ftp/FTPAction.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPSequence.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
using CommandPtr = std::shared_ptr<FTPCommand>;
using ReplyPtr = std::shared_ptr<FTPResponse>;

// Overrides no hook, so every call reaches the FTPAction base defaults; the first test uses it to
// show what the base does alone.
class SilentAction : public FTPAction
{
};

// Overrides no hook, so GetAction and ProcessAction run only the FTPSequence base defaults.
class SilentSequence : public FTPSequence
{
};

// Answers each event from a script and writes every event it sees into a log.
class ScriptedAction : public FTPAction
{
public:
    // One scripted reply to GotResponse: goOn becomes its return value, while next and step are
    // written to its out parameters. Entries are taken from the front in order, so the list must
    // hold one entry for each reply processed.
    struct Answer
    {
        bool goOn;
        CommandPtr next;
        QString step;
    };
    // Returned by SendCommand together with firstStep, which is written into the caller's step.
    CommandPtr first;
    QString firstStep;
    QList<Answer> answers;
    // Records the order in which the base calls the hooks, so a test can compare it with an
    // expected list.
    QStringList log;

protected:
    // Name and Task are set only here, so before the base has called Initialize, Name reads empty.
    void Initialize() override
    {
        log << QStringLiteral("Initialize");
        SetName(QStringLiteral("RAW"));
        SetTask(QStringLiteral("Sending Raw Command"));
    }
    // Logs step as the base passes it in. The expected log shows it arrives empty even when the
    // caller's step held other text, so the base clears step before this hook runs.
    CommandPtr SendCommand(FTPStatus&, QString& step) override
    {
        log << QStringLiteral("SendCommand step=") + step;
        step = firstStep;
        return first;
    }
    // command is the last command the base recorded; it is null, and logged as "none", while the
    // action has sent nothing.
    bool GotResponse(FTPStatus&, const CommandPtr& command, const ReplyPtr& reply, CommandPtr& next,
                     QString& step) override
    {
        log << QStringLiteral("GotResponse %1 %2")
                   .arg(command ? command->Text() : QStringLiteral("none"), QString::number(reply->Code()));
        const Answer answer = answers.takeFirst();
        next = answer.next;
        step = answer.step;
        // A 226 reply also stores a listing as the result, so a test can check HasResult and
        // Result.
        if (reply->Code() == 226)
            SetResult(QVariant::fromValue(std::make_shared<FTPListing>(QStringLiteral("/"))));
        return answer.goOn;
    }
};

// Wraps a raw reply line in a shared FTPResponse, whose Code is read from the line, as 331 from
// "331 Password".
ReplyPtr reply(const char* line)
{
    return std::make_shared<FTPResponse>(QString::fromUtf8(line));
}

// The false argument is the internal flag, so these commands are not internal.
CommandPtr command(const char* verb)
{
    return std::make_shared<FTPCommand>(QString::fromUtf8(verb), false);
}
} // namespace

TEST(FTPAction, WithoutHandlersItSendsNothingAndEndsAtTheFirstReply)
{
    FTPStatus status;
    SilentAction action;
    EXPECT_FALSE(action.HasResult());
    EXPECT_FALSE(action.Failed());

    // Pre-filled so the test can show that GetCommand clears step even when no command comes back.
    QString step = QStringLiteral("left over");
    EXPECT_EQ(action.GetCommand(status, step), nullptr);
    EXPECT_TRUE(step.isEmpty());
    EXPECT_EQ(action.LastCommand(), nullptr);

    const ReplyPtr greeting = reply("220 Welcome");
    const CommandPtr kept = command("KEEP");
    CommandPtr next = kept;
    step = QStringLiteral("kept");
    // With no GotResponse hook the base returns false, which ends the action, and it leaves next
    // and step exactly as passed in. LastResponse still records the reply.
    EXPECT_FALSE(action.ProcessResponse(status, greeting, next, step));
    EXPECT_FALSE(action.Failed());
    EXPECT_EQ(action.LastResponse(), greeting);
    EXPECT_EQ(next, kept);
    EXPECT_EQ(step, QStringLiteral("kept"));
}

TEST(FTPAction, RepliesAdvanceOrEndTheDialogue)
{
    FTPStatus status;
    ScriptedAction action;
    action.first = command("USER");
    action.firstStep = QStringLiteral("Sending Username");
    const CommandPtr pass = command("PASS");
    action.answers = {{true, pass, QStringLiteral("Sending Password")},
                      {false, command("NEVER"), QStringLiteral("ignored")},
                      {true, nullptr, QStringLiteral("Done")}};

    QString step = QStringLiteral("old");
    EXPECT_EQ(action.GetCommand(status, step), action.first);
    EXPECT_EQ(step, QStringLiteral("Sending Username"));
    // Task already holds the Initialize value here because GetCommand ran Initialize before
    // SendCommand.
    EXPECT_EQ(action.Task(), QStringLiteral("Sending Raw Command"));

    CommandPtr next;
    // A true answer with a command hands that command back in next, and it becomes LastCommand, so
    // the next reply is paired with it.
    EXPECT_TRUE(action.ProcessResponse(status, reply("331 Password"), next, step));
    EXPECT_EQ(next, pass);
    EXPECT_EQ(step, QStringLiteral("Sending Password"));
    EXPECT_EQ(action.LastCommand(), pass);

    // A command filled in with false is not taken.
    const ReplyPtr refused = reply("530 No");
    next = nullptr;
    EXPECT_FALSE(action.ProcessResponse(status, refused, next, step));
    EXPECT_EQ(next, nullptr);
    // The false answer's step "ignored" is dropped as well as its command, so step keeps the value
    // from the reply before.
    EXPECT_EQ(step, QStringLiteral("Sending Password"));
    EXPECT_EQ(action.LastCommand(), pass);
    EXPECT_EQ(action.LastResponse(), refused);

    // True without a command ends the action with no last command.
    EXPECT_TRUE(action.ProcessResponse(status, reply("226 Done"), next, step));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(action.LastCommand(), nullptr);
    ASSERT_TRUE(action.HasResult());
    EXPECT_EQ(action.Result().value<std::shared_ptr<FTPListing>>()->Path(), QStringLiteral("/"));

    // Initialize and SendCommand each appear once. The 226 reply is still paired with PASS because
    // the refused reply did not replace the last command.
    const QStringList expected = {QStringLiteral("Initialize"), QStringLiteral("SendCommand step="),
                                  QStringLiteral("GotResponse USER 331"),
                                  QStringLiteral("GotResponse PASS 530"),
                                  QStringLiteral("GotResponse PASS 226")};
    EXPECT_EQ(action.log, expected);
}

TEST(FTPAction, InitializeComesOnceBeforeTheFirstReplyOfAnActionThatSentNothing)
{
    FTPStatus status;
    ScriptedAction action;
    action.answers = {{true, command("NOOP"), QString()}, {false, nullptr, QString()}};
    // Construction alone does not run Initialize.
    EXPECT_TRUE(action.Name().isEmpty()) << "not raised by construction";
    CommandPtr next;
    QString step;
    // No GetCommand came first, yet the base runs Initialize before this reply, and GotResponse
    // receives a null command.
    action.ProcessResponse(status, reply("220 Hi"), next, step);
    // NOOP, handed back by the first answer, is now the last command, so this reply is logged
    // against it.
    action.ProcessResponse(status, reply("200 OK"), next, step);
    const QStringList expected = {QStringLiteral("Initialize"), QStringLiteral("GotResponse none 220"),
                                  QStringLiteral("GotResponse NOOP 200")};
    EXPECT_EQ(action.log, expected);
    EXPECT_EQ(action.Name(), QStringLiteral("RAW"));
}

namespace {
// Runs a fixed list of actions, one after another.
class ListSequence : public FTPSequence
{
public:
    // Handed out from the front, first by StartSequence and then one per ActionCompleted call.
    QList<std::shared_ptr<FTPAction>> actions;
    QStringList log;

protected:
    void Initialize() override
    {
        log << QStringLiteral("Initialize");
        SetName(QStringLiteral("QUEUE"));
    }
    // Returns null when the list is empty, which leaves the sequence with no action to run.
    std::shared_ptr<FTPAction> StartSequence(FTPStatus&) override
    {
        log << QStringLiteral("StartSequence");
        return actions.isEmpty() ? nullptr : actions.takeFirst();
    }
    // Returning false ends the sequence and leaves next untouched; true hands out the next queued
    // action.
    bool ActionCompleted(FTPStatus&, const std::shared_ptr<FTPAction>& ended,
                         std::shared_ptr<FTPAction>& next) override
    {
        // Logs the ended action's Name, which is empty unless that action has already run its own
        // Initialize.
        log << QStringLiteral("ActionCompleted ") + ended->Name();
        if (actions.isEmpty())
            return false;
        next = actions.takeFirst();
        return true;
    }
};
} // namespace

TEST(FTPSequence, WithoutHandlersItYieldsNoAction)
{
    FTPStatus status;
    SilentSequence sequence;
    EXPECT_FALSE(sequence.HasStarted());
    EXPECT_FALSE(sequence.HasResult());
    EXPECT_EQ(sequence.GetAction(status), nullptr);
    // GetAction marks the sequence as started even when it yields no action.
    EXPECT_TRUE(sequence.HasStarted());

    const auto kept = std::make_shared<SilentAction>();
    std::shared_ptr<FTPAction> next = kept;
    // The base ProcessAction returns false and leaves next as it was.
    EXPECT_FALSE(sequence.ProcessAction(status, std::make_shared<SilentAction>(), next));
    EXPECT_EQ(next, kept);
}

TEST(FTPSequence, HandsOutItsActionsInTurn)
{
    FTPStatus status;
    ListSequence sequence;
    const auto first = std::make_shared<ScriptedAction>();
    const auto second = std::make_shared<ScriptedAction>();
    sequence.actions = {first, second};

    EXPECT_EQ(sequence.GetAction(status), first);
    EXPECT_TRUE(sequence.HasStarted());
    EXPECT_EQ(sequence.LastAction(), first);

    QString step;
    // Driving the first action runs its Initialize, so ActionCompleted logs its Name as RAW. The
    // second action is never driven, so its Name logs empty.
    first->GetCommand(status, step);
    std::shared_ptr<FTPAction> next;
    // LastAction follows the action handed back in next.
    EXPECT_TRUE(sequence.ProcessAction(status, first, next));
    EXPECT_EQ(next, second);
    EXPECT_EQ(sequence.LastAction(), second);

    std::shared_ptr<FTPAction> untouched;
    // A false return writes nothing into next and leaves LastAction on the action that just ended.
    EXPECT_FALSE(sequence.ProcessAction(status, second, untouched));
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(sequence.LastAction(), second);

    const QStringList expected = {QStringLiteral("Initialize"), QStringLiteral("StartSequence"),
                                  QStringLiteral("ActionCompleted RAW"), QStringLiteral("ActionCompleted ")};
    EXPECT_EQ(sequence.log, expected);
    EXPECT_EQ(sequence.Name(), QStringLiteral("QUEUE"));
}

TEST(FTPStatus, FreshStatusReadsItsDefaultsAndKeepsThem)
{
    FTPStatus status;
    // A setting exists only after something reads or writes it. Calling the LoggedIn getter stores
    // its default, so HasSetting flips from false to true.
    EXPECT_FALSE(status.HasSetting(QStringLiteral("LoggedIn")));
    EXPECT_FALSE(status.LoggedIn());
    EXPECT_TRUE(status.HasSetting(QStringLiteral("LoggedIn")));
    EXPECT_EQ(status.CurrentDirectory(), QString());
    EXPECT_EQ(status.TransferOffset(), 0);
    EXPECT_EQ(status.TransferMax(), 0);

    EXPECT_EQ(status.Retrieve(QStringLiteral("Other"), 7).toInt(), 7);
    // Retrieve stores its default the first time it is read, so a later default of 9 is ignored
    // and 7 stays.
    EXPECT_EQ(status.Retrieve(QStringLiteral("Other"), 9).toInt(), 7);

    status.SetLoggedIn(true);
    status.SetCurrentDirectory(QStringLiteral("/home/bob"));
    // Six GiB, so the stored maximum must hold values above 32 bits.
    status.SetTransferMax(qint64(6) << 30);
    EXPECT_TRUE(status.LoggedIn());
    EXPECT_EQ(status.CurrentDirectory(), QStringLiteral("/home/bob"));
    EXPECT_EQ(status.TransferMax(), qint64(6) << 30);
}
