/*
 * Cuts a template text once at every place one of its markers occurs, ignoring case, so it can be
 * filled many times. Each distinct marker gets an id, and the text is kept as pieces. Each piece
 * holds the text before a marker, that marker's id, which occurrence of it this is, and the marker
 * as written. A Filling made for one template collects values for the first occurrences of each id
 * and one value for all the others. FillInto walks the pieces and takes, for each place, that
 * occurrence's value, else the every value, else the original marker text.
 */
#include "reports/engine/MarkedTemplate.h"

#include <algorithm>

namespace {

struct Hit
{
    qsizetype at;
    qsizetype size;
    int id;
};

} // namespace

MarkedTemplate::MarkedTemplate(const QString& text, const QStringList& markers)
{
    QList<Hit> hits;
    for (const QString& marker : markers) {
        const QString key = marker.toLower();
        // Empty markers and markers already listed in another case are skipped, so ids run 0, 1, 2
        // in list order.
        if (marker.isEmpty() || m_ids.contains(key))
            continue;
        const int id = int(m_ids.size());
        m_ids.insert(key, id);
        // Every place, overlapping ones too: an occurrence another marker takes over can share
        // its '#' with a later one of the same marker, which must stay found.
        for (qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(marker, at + 1, Qt::CaseInsensitive)) {
            hits.append({at, marker.size(), id});
        }
    }
    // Stable: at one place the marker listed first holds.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });

    QList<int> seen(m_ids.size(), 0);
    qsizetype done = 0;
    for (const Hit& hit : hits) {
        // A hit starting inside text already taken is dropped: in "x#a#b#" with "#a#" and "#b#",
        // "#b#" at 3 falls inside "#a#" ending at 4.
        if (hit.at < done)
            continue;
        // Occurrences are counted only among kept hits, per marker.
        m_pieces.append({text.mid(done, hit.at - done), hit.id, seen[hit.id]++, text.mid(hit.at, hit.size)});
        done = hit.at + hit.size;
    }
    // The closing piece has id -1 and holds the text after the last marker.
    m_pieces.append({text.mid(done), -1, 0, QString()});
}

int MarkedTemplate::Id(const QString& marker) const
{
    return m_ids.value(marker.toLower(), -1);
}

MarkedTemplate::Filling::Filling(const MarkedTemplate& page)
    : m_page(page), m_first(page.m_ids.size()), m_every(page.m_ids.size()),
      m_hasEvery(page.m_ids.size(), false)
{}

void MarkedTemplate::Filling::First(int id, const QString& value)
{
    // An unknown marker's id of -1 is ignored; each call fills the next occurrence in order.
    if (id >= 0 && id < m_first.size())
        m_first[id].append(value);
}

void MarkedTemplate::Filling::Every(int id, const QString& value)
{
    if (id >= 0 && id < m_every.size()) {
        // A later call replaces the earlier value.
        m_every[id] = value;
        m_hasEvery[id] = true;
    }
}

void MarkedTemplate::Filling::First(const QString& marker, const QString& value)
{
    First(m_page.Id(marker), value);
}

void MarkedTemplate::Filling::Every(const QString& marker, const QString& value)
{
    Every(m_page.Id(marker), value);
}

QString MarkedTemplate::Filled(const Filling& filling) const
{
    QString page;
    FillInto(filling, page);
    return page;
}

void MarkedTemplate::FillInto(const Filling& filling, QString& page) const
{
    // The first pass sizes the page so it is reserved once; both passes must choose the value the
    // same way.
    qsizetype size = 0;
    for (const Piece& piece : m_pieces) {
        size += piece.before.size();
        if (piece.id < 0)
            continue;
        const QStringList& firsts = filling.m_first[piece.id];
        if (piece.occurrence < firsts.size())
            size += firsts[piece.occurrence].size();
        else if (filling.m_hasEvery[piece.id])
            size += filling.m_every[piece.id].size();
        else
            size += piece.written.size();
    }
    page.truncate(0);
    page.reserve(size);
    for (const Piece& piece : m_pieces) {
        page += piece.before;
        if (piece.id < 0)
            continue;
        const QStringList& firsts = filling.m_first[piece.id];
        if (piece.occurrence < firsts.size())
            page += firsts[piece.occurrence];
        else if (filling.m_hasEvery[piece.id])
            page += filling.m_every[piece.id];
        else
            page += piece.written;
    }
}
