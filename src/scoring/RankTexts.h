#pragma once
// The rank texts of one build, part of the pool-wide helpers (HarborvaleGlobals).

#include <QString>

#include <vector>

namespace HarborvaleGlobals {

// The texts of ranks 1, 2, ... made once: the entries and tables that share a rank share its
// text, so that a long list does not hold a text of its own for every entry.
class RankTexts
{
public:
    // Of a rank from 1 up.
    const QString& operator()(int rank)
    {
        if (size_t(rank) >= m_texts.size())
            m_texts.resize(size_t(rank) + 1);
        QString& text = m_texts[size_t(rank)];
        if (text.isNull())
            text = QString::number(rank);
        return text;
    }

private:
    std::vector<QString> m_texts;
};

} // namespace HarborvaleGlobals
