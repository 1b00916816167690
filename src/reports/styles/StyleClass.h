#pragma once
// StyleClass: one rule of a web style sheet: its comment, its selector and its properties with
// their values, in sheet order.

#include <QList>
#include <QString>

class StyleClass
{
public:
    QString comment; // without "/*" and "*/"
    QString name;    // the selector
    // Parallel: properties(j) has the value values(j).
    QList<QString> properties;
    QList<QString> values;
};
