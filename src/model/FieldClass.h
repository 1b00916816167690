#pragma once
// FieldClass: one output column of a report definition, as the pool's report records keep it.

#include <QString>

class FieldClass
{
public:
    bool show = false;
    int align = 0; // 0 default, 1 left, 2 centre, 3 right
    int index = 0;
    int order = 0;     // output position
    int sourceCol = 0; // index of the cell of each data row that fills the column
    QString name;
    QString webName; // column heading
    QString width;   // "1*" relative, percent, pixels, "0" hidden
    int columnType = 0;

    bool operator==(const FieldClass&) const = default;
};
