#pragma once
// The tests' stand-in for every chooser of the system: folder, open-file, save-file and colour
// dialogs answered from lists, and page setup and print dialogs that print into a PDF file. It
// records what each dialog was asked, installs itself for its lifetime and puts the previous
// presenters back.

#include "model/ColorSeam.h"
#include "model/FolderDialogSeam.h"
#include "model/OpenFileSeam.h"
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
#include <optional>

class ScriptedChoosers
{
public:
    ScriptedChoosers()
        : m_folder(FolderDialogSeam::install([this](const FolderDialog& dialog) {
              folderDialogs.append(dialog);
              return next(folderAnswers);
          })),
          m_open(OpenFileSeam::install([this](const OpenFileDialog& dialog) {
              openDialogs.append(dialog);
              return next(openAnswers);
          })),
          m_save(SaveFileSeam::install([this](const SaveFileDialog& dialog) {
              saveDialogs.append(dialog);
              return next(saveAnswers);
          })),
          m_color(ColorSeam::install([this](const ColorDialog& dialog) -> std::optional<QColor> {
              colorDialogs.append(dialog);
              return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
          })),
          m_printer(PrinterSeam::install({[this](PageSetup& setup, QObject*) { return pageSetup(setup); },
                                          [this](const PageSetup& setup, QObject*) { return print(setup); }}))
    {}
    ~ScriptedChoosers()
    {
        FolderDialogSeam::install(std::move(m_folder));
        OpenFileSeam::install(std::move(m_open));
        SaveFileSeam::install(std::move(m_save));
        ColorSeam::install(std::move(m_color));
        PrinterSeam::install(std::move(m_printer));
    }
    ScriptedChoosers(const ScriptedChoosers&) = delete;
    ScriptedChoosers& operator=(const ScriptedChoosers&) = delete;

    // The paths the next dialogs answer, in order; none left: cancelled.
    QList<QString> folderAnswers;
    QList<QString> openAnswers;
    QList<QString> saveAnswers;
    // The colours the next colour dialogs answer; none (or none left): cancelled.
    QList<std::optional<QColor>> colorAnswers;

    // What each dialog was asked, in order.
    QList<FolderDialog> folderDialogs;
    QList<OpenFileDialog> openDialogs;
    QList<SaveFileDialog> saveDialogs;
    QList<ColorDialog> colorDialogs;

    // Printing: the page setup dialog answers as told (and may change the setup as the user
    // would); the print dialog prints into printFile at 72 dots per inch, on the setup's pages or
    // else on US Letter pages without margins, and is cancelled while printFile is empty.
    bool confirmPageSetup = true;
    std::function<void(PageSetup&)> changeSetup;
    QString printFile;
    int pageSetups = 0;
    int printDialogs = 0;
    int newPages = 0;
    PageSetup setupShown; // as the last page setup dialog was given it

private:
    static FolderItem next(QList<QString>& answers)
    {
        return answers.isEmpty() ? FolderItem() : FolderItem(answers.takeFirst());
    }

    bool pageSetup(PageSetup& setup)
    {
        ++pageSetups;
        setupShown = setup;
        if (!confirmPageSetup)
            return false;
        if (changeSetup)
            changeSetup(setup);
        return true;
    }

    class PdfJob : public PrintJob
    {
    public:
        PdfJob(const QString& path, int& newPages, const PageSetup& setup) : m_writer(path), m_newPages(newPages)
        {
            m_writer.setResolution(72);
            m_writer.setPageLayout(setup.layout.value_or(
                QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))));
            m_painter.begin(&m_writer);
            m_setup = PrintSetup::ForDevice(m_writer);
        }
        ~PdfJob() override { m_painter.end(); }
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

    std::unique_ptr<PrintJob> print(const PageSetup& setup)
    {
        ++printDialogs;
        if (printFile.isEmpty())
            return nullptr;
        return std::make_unique<PdfJob>(printFile, newPages, setup);
    }

    FolderDialogSeam::Presenter m_folder;
    OpenFileSeam::Presenter m_open;
    SaveFileSeam::Presenter m_save;
    ColorSeam::Presenter m_color;
    PrinterSeam::Presenter m_printer;
};
