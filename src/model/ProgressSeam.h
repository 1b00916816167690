#pragma once
// The progress window seen from the logic: long jobs report their steps here and the application
// installs the real window; tests install a recorder. Without an installed factory the progress
// is kept in memory only, so the logic runs headless.

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QObject;

class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;

    virtual void setLabel(const QString& text) = 0;
    virtual QString label() const = 0;
    // The caption's type size in points; the window's usual size until a job sets one.
    virtual void setLabelTextSize(int points) {}
    virtual void setMaximum(int maximum) = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    // Offers a Cancel button (and Escape) for jobs that can stop part-way.
    virtual void setCancellable(bool cancellable) = 0;
    virtual bool wasCancelled() const = 0;
    virtual void show() = 0;
    // Jobs set values and call this as often as they like, after every item if they wish: a
    // window redraws and serves the event loop (Cancel) at most every kRedrawEveryMs, so progress
    // costs the job next to nothing and still moves while it runs.
    virtual void updateNow() = 0;
    virtual void close() = 0;

    static constexpr int kRedrawEveryMs = 30;

    // That rule, for the windows that draw: due() is true on its first call, and then again once
    // kRedrawEveryMs have passed since it last was.
    class Pacing
    {
    public:
        bool due();

    private:
        QElapsedTimer m_sinceRedraw;
    };

    using Factory = std::function<std::unique_ptr<ProgressWindow>(QObject* parent)>;

    // Opens a progress window over the parent (at its default place without one); it is
    // visible from creation on.
    static std::unique_ptr<ProgressWindow> open(QObject* parent);
    // Replaces the factory; returns the previous one so a scope can put it back.
    static Factory installFactory(Factory factory);
};

// The in-memory progress used when no window is installed.
class SilentProgressWindow : public ProgressWindow
{
public:
    void setLabel(const QString& text) override { m_label = text; }
    QString label() const override { return m_label; }
    void setMaximum(int maximum) override { m_maximum = maximum; }
    int maximum() const override { return m_maximum; }
    void setValue(int value) override { m_value = value; }
    int value() const override { return m_value; }
    void setCancellable(bool cancellable) override { m_cancellable = cancellable; }
    bool wasCancelled() const override { return false; }
    void show() override {}
    void updateNow() override {}
    void close() override {}

private:
    QString m_label;
    int m_maximum = 0;
    int m_value = 0;
    bool m_cancellable = false;
};
