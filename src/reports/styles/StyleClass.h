#pragma once
// StyleClass: one rule of a web style sheet: its comment, its selector and its properties with
// their values, in sheet order.

#include <QList>
#include <QString>

#include <memory>

class StyleClass
{
public:
    QString comment; // without "/*" and "*/"
    QString name;    // the selector
    // Parallel: properties(j) has the value values(j).
    QList<QString> properties;
    QList<QString> values;
    // The rules of a block nested in this one (an @media block's), in sheet order; none in a
    // plain rule. Kept and written back; the editor lists only the outer rules.
    QList<std::shared_ptr<StyleClass>> rules;
};
