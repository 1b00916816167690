#pragma once
// ccBracketInfo: the panel of an entry's five information fields, each with its caption and one
// or several lines high as the pool's settings say. The bracket pane embeds it over its bracket
// and fills it with the shown entry; typing in a field is reported at once, for the pane to write
// the text into that entry.

#include <QList>
#include <QWidget>

#include <memory>

class EntryClass;
class FileClass;
class QLabel;
class QTextEdit;
class WindowLayout;
class cRectangle;

class ccBracketInfo : public QWidget
{
    Q_OBJECT
public:
    explicit ccBracketInfo(QWidget* parent = nullptr);

    // While true, changes of the fields are not reported.
    bool loading = false;

    cRectangle* RndRect1() const; // the shadow
    cRectangle* RndRect() const;  // the frame that holds the rows
    QLabel* stInfo(int index) const;
    QTextEdit* info(int index) const;

    // Binds the panel to the pool's settings and lays its rows out.
    void Initialize(const FileClass& poolStore);
    // Captions and heights of the five rows from the pool's settings; the panel's height
    // follows. The fields keep their texts.
    void UpdateAttributes();
    // Puts the entry's five information texts into the fields (empties them without an entry)
    // with loading set to the given flag meanwhile: true shows the entry, false also reports the
    // texts as typed. Afterwards typing is reported.
    void SetInfoFields(const std::shared_ptr<EntryClass>& entry, bool loadingFlag);
    // Empties the fields without reporting it; typing is reported afterwards.
    void ResetInfoFields();

signals:
    // The text of information field index (0 to 4) was changed by the user.
    void InfoChanged(int index, const QString& text);

private:
    void info_TextChange(int index);

    WindowLayout* m_layout = nullptr;
    const FileClass* m_store = nullptr;
    cRectangle* m_RndRect1 = nullptr;
    cRectangle* m_RndRect = nullptr;
    QList<QLabel*> m_stInfo;
    QList<QTextEdit*> m_info;
};
