#pragma once
// ccBracketInfo: the panel of an entry's five information fields, each with its caption and one
// or several lines high as the pool's settings say. The bracket pane embeds it over its bracket
// and fills it with the shown entry; typing in a field writes the text into that entry at once.

#include <QWidget>

#include <memory>

class EntryClass;
class QLabel;
class QTextEdit;
class WindowLayout;
class cRectangle;
class wMainWin;

class ccBracketInfo : public QWidget
{
    Q_OBJECT
public:
    explicit ccBracketInfo(QWidget* parent = nullptr);

    // While true, changes of the fields are not written into the entry.
    bool loading = false;
    wMainWin* wb = nullptr;

    cRectangle* RndRect1() const; // the shadow
    cRectangle* RndRect() const;  // the frame that holds the rows
    QLabel* stInfo(int index) const;
    QTextEdit* info(int index) const;

    // Binds the panel to the pool window and lays its rows out.
    void Initialize(wMainWin* window);
    // Captions and heights of the five rows from the pool's settings; the panel's height
    // follows. The fields keep their texts.
    void UpdateAttributes();
    // Puts the entry's five information texts into the fields (empties them without an entry)
    // with loading set to the given flag meanwhile: true shows the entry, false also writes the
    // texts into the shown entry. Afterwards typing is stored.
    void SetInfoFields(const std::shared_ptr<EntryClass>& entry, bool loadingFlag);
    // Empties the fields without writing into any entry; typing is stored afterwards.
    void ResetInfoFields();

private:
    void info_TextChange(int index);

    WindowLayout* m_layout = nullptr;
};
