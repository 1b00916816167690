#pragma once
// CanvasClass: one team slot of the on-screen bracket. It draws one team's name on a slot
// picture, keeps which team it holds (negative for a "don't count" pick), how the pick it shows
// has fared and where it stands in the bracket graph, and raises TeamIDhasChanged every time its
// team is set. The bracket pane places the slots, fills them and handles their events.

#include <QString>
#include <QWidget>

struct BracketLook;
class QAction;
class QMenu;

class CanvasClass : public QWidget
{
    Q_OBJECT
public:
    // A slot of the pane's slot array under that index, with the slot template applied:
    // 95 by 16, hidden until the pane shows it, no focus. It draws with its pool's look, which
    // outlives it; without one, with the colours a pool starts with and no pictures.
    explicit CanvasClass(QWidget* parent = nullptr, int index = 0, const BracketLook* look = nullptr);

    // The slot's index in the pane's slot array: its place in the bracket.
    int Index() const { return m_index; }

    int teamID = 0;    // a team ID; 0 empty; negative a "don't count" pick of that team
    QString text;      // the name shown; empty for an empty slot, whatever teamID holds
    int pickState = 0; // 0 plain, 1 correct, 2 incorrect
    int highSeed = 0;  // the two feeder slots of a winner slot; 0 for none
    int lowSeed = 0;
    int nextTeamIdx = 0; // where a winning team moves; 0 for the champion slot
    int pickIndex = 0;   // the game whose pick the slot shows; 0 for none
    bool locked = false; // holds a fixed team, not a pick

    int GetTeamID() const { return teamID; }
    // Stores the team and raises TeamIDhasChanged, also when the value does not change. No
    // repaint: the name comes with SetText.
    void SetTeamID(int id);
    // Empties the team without the event; the name and its look stay until the next SetText.
    void ResetTeamID() { teamID = 0; }
    void SetText(const QString& name, int state);
    // The name as drawn: ended with "…" where the whole name does not fit the slot, which then
    // shows it whole as its tool tip.
    QString ShownText() const;
    // The help tag the tool tip shows after the name; empty while help tags are off.
    void SetHelpTag(const QString& tag);
    // Asks for a redraw in the normal look.
    void Paint();
    // Draws the pressed look now: the two slot pictures swapped, the name plain. It lasts until
    // the next Paint or SetText.
    void PaintDown();

    // The face and size the slot's name is drawn in.
    static QFont NameFont();

signals:
    void TeamIDhasChanged();
    // A press; the owner sets handled to take the release that follows.
    void MouseDown(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool* handled);
    // The release after a handled press, at a point relative to the slot.
    void MouseUp(int x, int y, Qt::KeyboardModifiers modifiers);
    // A contextual click: the owner adds its items to the menu and sets show to have it shown.
    void ConstructContextualMenu(QMenu* base, int x, int y, bool* show);
    void ContextualMenuAction(QAction* item, bool* handled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The face the name is drawn in now: bold for a correct pick.
    QFont ShownFont() const;
    void UpdateToolTip();

    QString m_helpTag;
    int m_index;
    const BracketLook* m_look;
    bool m_pressed = false;
    bool m_tracking = false; // a handled press waits for its release
};
