#pragma once
// SmartSplitter: the thin bar a user drags between the controls of a window or pane; the
// controls attached on either side move, grow, shrink, re-centre, hide and reappear with it.
// The bar is drawn as a grip in its middle. All its rules live in its model (SplitterGeometry);
// this widget passes mouse and paint events to it and raises the host's events as signals.
//
// Place it through the window's layout table (WindowLayout) like every control: the bar works
// on the table's records. Hosts attach their controls in a slot on Open(), which the bar raises
// once, when it is first shown or first called (setPosition, behave ...), whichever comes first.
// Settings such as DisableLiveDrag or StayProportional are on model(); hosts call behave() from
// their resize handling when the bar should follow the window.

#include <QPointer>
#include <QVariant>
#include <QWidget>

class QPainter;
class SplitterGeometry;
class WindowLayout;

class SmartSplitter : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("ControlKind", "Splitter")
public:
    explicit SmartSplitter(QWidget* parent = nullptr);
    ~SmartSplitter() override;

    // The bar's settings and state; nullptr until a WindowLayout has placed the bar.
    SplitterGeometry* model() const;

    void attach(QWidget* control);
    void attachNearbyControls();
    void unAttach(QWidget* control, bool silent = false);
    void unAttachAllControls();
    void behave();
    void moveDistance(int distance, bool relayout);
    int position();
    double proportion();
    void setPosition(int position);
    void setProportion(const QVariant& value);
    void resetPosition();
    void setMinLimit(int value);
    void setMaxLimit(int value);
    void setMinLimitOffset(int value);
    void setMaxLimitOffset(int value);
    void setMinLimitOffset(QWidget* control);
    void setMaxLimitOffset(QWidget* control);
    void setAttachedControlMinSizeVisible(QWidget* control, int size);
    void setAttachedControlNormallyVisible(QWidget* control, bool value);
    void setAttachedControlShouldCenter(QWidget* control, bool value);
    void setAttachedControlShouldMove(QWidget* control, bool value);
    void setAttachedControlShouldResize(QWidget* control, bool value);
    void setMinAttachedControl(QWidget* control, bool compare);
    void setMaxAttachedControl(QWidget* control, bool compare);
    void setConceal(bool value);
    void setDebug(bool value);
    void setHandleType(int type);

signals:
    void Open();
    void CloseMe();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void MouseEnter();
    void Moved(int distance);
    // After the grip was drawn, so a host can draw over it.
    void Paint(QPainter* g);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowLayout;
    void bind(WindowLayout* layout, SplitterGeometry* model);
    int indexOf(QWidget* control) const;
    void assignCursor();
    bool drawsNormal() const;
    void drawHandle(QPainter& g) const;
    void drawBar(QPainter& g, int x, int y) const;
    void drawDimple(QPainter& g, int x, int y) const;

    QPointer<WindowLayout> m_layout;
    SplitterGeometry* m_model = nullptr;
    QPointer<QWidget> m_watchedWindow;
};
