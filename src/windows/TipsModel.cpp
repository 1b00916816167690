/*
 * Holds the tips window's state. Open must run first: it splits the shipped text and turns the
 * stored selection into a valid index; before it the count is 0 and the getters report no tip.
 * CurrentTip, Counter, Next and Prev then work on that index. Closed advances the stored selection
 * rather than the index on show.
 */
#include "windows/TipsModel.h"

#include "model/PoolKeys.h"

#include <QXmlStreamReader>

#include <limits>
#include <utility>

TipsModel::TipsModel(PoolSettingsAccess settings, const QString& text) : pool(std::move(settings)), data(text)
{}

QStringList TipsModel::SplitTips(const QString& text)
{
    QString flat = text;
    flat.remove(QChar(10));
    if (flat.isEmpty())
        return {};
    return flat.split(QStringLiteral("\r\r"));
}

QString TipsModel::PlainText(const QString& tip)
{
    QXmlStreamReader xml(tip);
    QString text;
    int depth = 0;
    bool inRun = false;
    bool runHasText = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            // Only SectionText elements directly under the root count as runs; for example
            // <r><SectionText>Hi</SectionText><x>!</x></r> yields "Hi".
            inRun = depth == 2 && xml.name().compare(QLatin1String("SectionText"), Qt::CaseInsensitive) == 0;
            runHasText = false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            inRun = false;
            break;
        case QXmlStreamReader::Characters:
            // A run's text is its first child node only.
            if (inRun && !runHasText)
                text += xml.text();
            runHasText = true;
            break;
        default:
            break;
        }
    }
    // A parse error drops everything read so far.
    return xml.hasError() ? QString() : text;
}

void TipsModel::Open()
{
    data.remove(QChar(10));
    tips = SplitTips(data);
    number_of_tips = int(tips.size());
    // For example, stored 14 with 12 tips starts at index 2 and shows "3 of 12"; stored -1 gives
    // index 11.
    tip_number = pool.Setting(PoolKeys::TipsSelection).toInt();
    // A damaged or wrapped-around stored value may be negative; the remainder stays an index.
    if (number_of_tips != 0)
        tip_number = ((tip_number % number_of_tips) + number_of_tips) % number_of_tips;
}

QString TipsModel::CurrentTip() const
{
    // The index is in range because Open reduced it modulo the count, and Next and Prev keep it
    // there.
    return number_of_tips == 0 ? QString() : tips.at(tip_number);
}

QString TipsModel::Counter() const
{
    const int shown = number_of_tips == 0 ? 0 : tip_number + 1;
    return QString::number(shown) + QStringLiteral(" of ") + QString::number(number_of_tips);
}

void TipsModel::Next()
{
    if (number_of_tips == 0)
        return;
    // From the last index, 11 of 12 tips, Next wraps to 0.
    tip_number = (tip_number + 1) % number_of_tips;
}

void TipsModel::Prev()
{
    if (number_of_tips == 0)
        return;
    tip_number = tip_number - 1;
    if (tip_number < 0)
        tip_number = number_of_tips - 1;
}

void TipsModel::Closed()
{
    // Stored 14 becomes 15, which the next Open reduces modulo the tip count.
    const int stored = pool.Setting(PoolKeys::TipsSelection).toInt();
    // Past the largest integer the count starts again at 0 instead of overflowing.
    pool.SetSetting(PoolKeys::TipsSelection, stored == std::numeric_limits<int>::max() ? 0 : stored + 1);
}

bool TipsModel::ShowAtStartup() const
{
    return pool.Setting(PoolKeys::ShowTipsAtStartup).toBool();
}

void TipsModel::SetShowAtStartup(bool show)
{
    pool.SetSetting(PoolKeys::ShowTipsAtStartup, show);
}
