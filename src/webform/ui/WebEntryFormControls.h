#pragma once
// WebEntryFormControls: the classes of the web entry form pane's nine control arrays. Each
// element carries its array index, which the pane's one handler per array reads. The pane's
// layout makes every element with its index; default construction gives an element the array's
// standard set-up (that of the first element laid out), wires it to the pane's handler and
// registers it with the pane, as an element added to a running pane would be.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

class ccWebEntryForm;

namespace WebEntryFormControls {

template <class Base> class Indexed : public Base
{
public:
    Indexed(int index, QWidget* parent) : Base(parent), m_index(index) {}
    int index() const { return m_index; }

private:
    int m_index;
};

// The pane's descriptive texts: indexes 0 to 49 but 26, 32, 33 and 36.
class StaticText1 : public Indexed<QLabel>
{
public:
    StaticText1(int index, QWidget* parent);
    explicit StaticText1(ccWebEntryForm& pane);
};

// The titles of pages 5 to 7.
class stPanelTitle : public Indexed<QLabel>
{
public:
    stPanelTitle(int index, QWidget* parent);
    explicit stPanelTitle(ccWebEntryForm& pane);
};

// The names of the seven entry fields on page 6; labels, whatever their prefix says.
class efInfo : public Indexed<QLabel>
{
public:
    efInfo(int index, QWidget* parent);
    explicit efInfo(ccWebEntryForm& pane);
};

// The tie-breaker caption and hint on page 7.
class stTie : public Indexed<QLabel>
{
public:
    stTie(int index, QWidget* parent);
    explicit stTie(ccWebEntryForm& pane);
};

// Whether entry field n is on the form.
class cbInclude : public Indexed<QCheckBox>
{
public:
    cbInclude(int index, QWidget* parent);
    explicit cbInclude(ccWebEntryForm& pane);
};

// Whether entry field n must be filled in.
class cbRequired : public Indexed<QCheckBox>
{
public:
    cbRequired(int index, QWidget* parent);
    explicit cbRequired(ccWebEntryForm& pane);
};

// The send-mail script: 0 ASP, 1 PHP.
class rbScriptType : public Indexed<QRadioButton>
{
public:
    rbScriptType(int index, QWidget* parent);
    explicit rbScriptType(ccWebEntryForm& pane);
};

// The method: 0 Simple, 1 Moderate, 2 Advanced, 3 Just the Form.
class rbWebType : public Indexed<QRadioButton>
{
public:
    rbWebType(int index, QWidget* parent);
    explicit rbWebType(ccWebEntryForm& pane);
};

// The database option: 0 none, 1 the database only, 2 the database and e-mail.
class rbDatabase : public Indexed<QRadioButton>
{
public:
    rbDatabase(int index, QWidget* parent);
    // Takes the set-up of element 2, the first the pane lays out, under index 0.
    explicit rbDatabase(ccWebEntryForm& pane);
};

} // namespace WebEntryFormControls
