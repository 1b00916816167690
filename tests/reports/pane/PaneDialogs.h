#pragma once
// Stand-ins for the dialogs of the Reports page's commands: save-file dialogs answered from a
// list, and a printer that prints into a PDF file. Each installs itself for its lifetime and puts
// the previous one back.

#include "model/PrintSetup.h"
#include "model/PrinterSeam.h"
#include "model/SaveFileSeam.h"

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <memory>

// Records every save dialog and answers each with the next path given; none left: cancelled.
class ScriptedSaveFiles
{
public:
    ScriptedSaveFiles()
        : m_previous(SaveFileSeam::install([this](const SaveFileDialog& dialog) {
              shown.append(dialog);
              return answers.isEmpty() ? FolderItem() : FolderItem(answers.takeFirst());
          }))
    {}
    ~ScriptedSaveFiles() { SaveFileSeam::install(m_previous); }
    ScriptedSaveFiles(const ScriptedSaveFiles&) = delete;
    ScriptedSaveFiles& operator=(const ScriptedSaveFiles&) = delete;

    QList<QString> answers;
    QList<SaveFileDialog> shown;

private:
    SaveFileSeam::Presenter m_previous;
};

// Prints into a PDF file at 72 dots per inch, on the setup's pages or else on US Letter pages
// without margins. The page setup dialog answers as told (and may change the setup as the user
// would); the print dialog prints when given a file, else it is cancelled. New pages asked for
// are counted.
class PdfPrinter
{
public:
    PdfPrinter()
        : m_previous(
              PrinterSeam::install({[this](PageSetup& setup, QObject*) {
                                        ++pageSetups;
                                        setupShown = setup;
                                        if (!confirmPageSetup)
                                            return false;
                                        if (changeSetup)
                                            changeSetup(setup);
                                        return true;
                                    },
                                    [this](const PageSetup& setup, QObject*) -> std::unique_ptr<PrintJob> {
                                        ++printDialogs;
                                        if (file.isEmpty())
                                            return nullptr;
                                        return std::make_unique<Job>(file, newPages, setup);
                                    }}))
    {}
    ~PdfPrinter() { PrinterSeam::install(m_previous); }
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    bool confirmPageSetup = true;
    std::function<void(PageSetup&)> changeSetup;
    QString file; // empty: the print dialog is cancelled
    int pageSetups = 0;
    int printDialogs = 0;
    int newPages = 0;
    PageSetup setupShown; // as the last page setup dialog was given it

private:
    class Job : public PrintJob
    {
    public:
        Job(const QString& path, int& newPages, const PageSetup& setup) : m_writer(path), m_newPages(newPages)
        {
            m_writer.setResolution(72);
            m_writer.setPageLayout(setup.layout.value_or(
                QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))));
            m_painter.begin(&m_writer);
            m_setup = PrintSetup::ForDevice(m_writer);
        }
        ~Job() override { m_painter.end(); }
        QPainter* painter() override { return &m_painter; }
        const PrintSetup& setup() const override { return m_setup; }
        void NewPage() override
        {
            ++m_newPages;
            m_writer.newPage();
        }

    private:
        QPdfWriter m_writer;
        QPainter m_painter;
        PrintSetup m_setup;
        int& m_newPages;
    };

    PrinterSeam::Presenter m_previous;
};
