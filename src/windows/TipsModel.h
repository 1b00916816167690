#pragma once
// TipsModel: what the tips window keeps and decides, without the window: the tips split from the
// shipped text, the tip on show, the counter, and the two values it keeps in the pool's settings
// (PoolKeys::TipsSelection and ShowTipsAtStartup).

#include "model/PoolSettingsAccess.h"

#include <QString>
#include <QStringList>

class TipsModel
{
public:
    // pool: the pool's settings, which outlive the window; data: the shipped text.
    TipsModel(PoolSettingsAccess pool, const QString& data);

    // Tips are separated by one empty line: two CRs in a row once every LF is gone, so CR CR and
    // CR LF CR LF both separate. A text that is empty without its LFs holds no tip.
    static QStringList SplitTips(const QString& text);

    // A tip's text without its styles: the text of each run of its styled-text XML, in order;
    // empty for a document that is not well-formed.
    static QString PlainText(const QString& tip);

    // Splits the text and picks the start tip from the stored selection.
    void Open();
    // The tip on show; empty when there is none.
    QString CurrentTip() const;
    // "2 of 12"; "0 of 0" without tips.
    QString Counter() const;
    // Page with wrap-around; nothing happens without tips.
    void Next();
    void Prev();
    // The next showing starts one tip further, whatever was on show at the end.
    void Closed();

    bool ShowAtStartup() const;
    void SetShowAtStartup(bool show);

    PoolSettingsAccess pool;
    QString data;
    int number_of_tips = 0;
    QStringList tips;
    int tip_number = 0;
};
