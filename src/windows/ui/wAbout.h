#pragma once
// wAbout: the About box. It names the product with its year and a shadow, carries the copyright
// line, the application's version and a link to the product's web site, and closes with Close.

#include "model/HarborvaleGlobals.h"

#include <QDialog>
#include <QList>

class cRectangle;
class QLabel;
class QPushButton;
class StaticText_URL;
class WindowLayout;

class wAbout : public QDialog
{
    Q_OBJECT

public:
    static inline const QString kProductName = QStringLiteral("Harborvale 2016");
    static inline const QString kSiteAddress = HarborvaleGlobals::kProductSite;

    explicit wAbout(QWidget* parent = nullptr);

    // The About command: a fresh box each time, shown modally, closed when hidden.
    static void ShowAbout(QWidget* parent = nullptr);

    cRectangle* cRectangle1() const;
    QLabel* stAppName(int index) const;
    QLabel* stCopyright() const;
    QLabel* stVersion() const;
    StaticText_URL* stWeb() const;
    QLabel* StaticText1(int index) const;
    QPushButton* bClose() const;

protected:
    // A press that no control takes opens the site while the link shows its hover colour.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void stAppName_Open(QLabel* label);
    void stCopyright_Open(QLabel* label);
    void stVersion_Open(QLabel* label);
    void bClose_Action();

    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    cRectangle* m_cRectangle1 = nullptr;
    QList<QLabel*> m_stAppName; // 0 and 1
    QLabel* m_stCopyright = nullptr;
    QLabel* m_stVersion = nullptr;
    StaticText_URL* m_stWeb = nullptr;
    QLabel* m_StaticText1 = nullptr; // 0
    QPushButton* m_bClose = nullptr;
};
