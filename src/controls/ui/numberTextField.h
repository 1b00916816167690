#pragma once
// numberTextField: a one-line text field that lets only digits, the decimal point and control
// keys through from the keyboard. Text pasted or set by code is not filtered.

#include <QLineEdit>

class numberTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit numberTextField(QWidget* parent = nullptr);

    // True swallows the key.
    bool Event_KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
