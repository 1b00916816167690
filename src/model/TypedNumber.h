#pragma once
// TypedNumber: whether the text typed or pasted into a number field is a number that field takes,
// and the message that refuses it otherwise. Every number field that checks what it is given
// reads it here, so a text is taken or refused the same way everywhere.

#include <QString>

#include <optional>

namespace TypedNumbers {

// A number field: its name in messages and the numbers it takes.
struct NumberField
{
    QString name;
    double low = 0;
    double high = 0;
    // Only whole numbers ("12", "-3"); otherwise also fractions and exponents ("0.5", "1e+05"),
    // the forms the program writes numbers in.
    bool whole = false;
    // An empty text is taken: the field then means its own "nothing" (0 points, no wins).
    bool mayBeEmpty = false;
    // Only digits and one point, as a numeric field lets them be typed: no sign, no exponent.
    bool digitsOnly = false;
};

// The number a field's whole text gives ("12", "-0.5", " 3 ", read as the store reads numbers),
// when it is a finite number in the field's range; "", "abc", "7abc", "1e400" and a number out
// of range give none.
std::optional<double> TypedNumber(const NumberField& field, const QString& text);
// Why the text is no number of the field, naming the field and its range; empty when it is one
// (or it is empty and the field may be).
QString NumberProblem(const NumberField& field, const QString& text);

} // namespace TypedNumbers
