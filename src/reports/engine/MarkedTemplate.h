#pragma once
// MarkedTemplate: a page template split once at its markers, then filled as often as needed (a
// bracket page per entry from one template). A marker matches in any letter case. A text put in
// a marker's place is never searched for markers, so a name or a team that reads like a marker
// stays as it is written.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class MarkedTemplate
{
public:
    // Splits the text at every occurrence of the markers; where two overlap, the earlier one holds.
    MarkedTemplate(const QString& text, const QStringList& markers);

    // The number of a marker for Filling, -1 for one it was not made with.
    int Id(const QString& marker) const;

    // The texts of one filling. Each First takes the marker's next occurrence still open, in the
    // order of the text; Every takes all that are still open. Occurrences left open keep the
    // marker's own text.
    class Filling
    {
    public:
        explicit Filling(const MarkedTemplate& page);
        void First(int id, const QString& value);
        void Every(int id, const QString& value);
        void First(const QString& marker, const QString& value);
        void Every(const QString& marker, const QString& value);

    private:
        friend class MarkedTemplate;
        const MarkedTemplate& m_page;
        QList<QStringList> m_first;
        QList<QString> m_every;
        QList<bool> m_hasEvery;
    };

    QString Filled(const Filling& filling) const;
    // The same text in page, which is emptied first and keeps its memory for the next page.
    void FillInto(const Filling& filling, QString& page) const;

private:
    struct Piece
    {
        QString before; // the template's own text before the marker
        int id = -1;    // -1: the tail of the text, no marker
        int occurrence = 0;
        QString written; // the marker as the template writes it
    };

    QHash<QString, int> m_ids; // lower-case marker to its number
    QList<Piece> m_pieces;
};
