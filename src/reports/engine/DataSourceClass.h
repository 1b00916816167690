#pragma once
// DataSourceClass: the table of one report or sub-report. It turns the report rows (cells with
// their markers) into a grid of cells in output order through the report's definition,
// shows them in the report's list box, takes the list's order back after a sort, and prints
// itself page by page.
//
// The cells are held once: the raw rows are cut at their markers as they come (TableSource) and
// the rows handed over are let go; the table shows those cells through its definition's column
// map, so a rebuild after a definition edit, and the table of a copied report, map the same
// cells again. The table reads them through its row order, and a list box showing the table
// reads them through an order of its own. Sorting moves only the orders.

#include "controls/ListboxCells.h"
#include "model/PrintSetup.h"
#include "model/ReportClass.h"
#include "scoring/OutcomeNode.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextDocument;
class ReportTableView;

// Raw report rows: each row its cells in source order, markers and all.
using ReportRows = QList<QStringList>;

// The raw rows of a table, each cell cut at its markers once: its text, its tag and whether it
// is italic, in source order. Shared by the tables of copied reports and never changed.
class TableSource
{
public:
    // Where the texts of tables cut one after another are held once: a raw cell handed over
    // again in a later table is not cut again. Only one table is cut with a book at a time; the
    // tables cut with it share texts that grow with each cut, so none is read on another thread
    // while a cut runs.
    class Book;
    static std::shared_ptr<Book> NewBook();
    // How many rows of the table being cut with the book it has let go of, counted from 0 again
    // by StartRows before the cut. Read on another thread, a row counted was let go of before.
    static void StartRows(Book& book);
    static qsizetype RowsLetGo(const Book& book);

    TableSource();
    // Cuts the rows, letting go of each row once it is read (the rows are taken whole).
    explicit TableSource(ReportRows rows);
    // The same, with the texts of the tables cut before with the book (none: a table of its own).
    TableSource(ReportRows rows, const std::shared_ptr<Book>& book);

    // Cuts a table of its own a row at a time, each row as it is made, while its texts are still
    // at hand: the same table as one cut from all the rows at once.
    class Writer
    {
    public:
        // About this many rows are coming.
        explicit Writer(qsizetype rows);
        ~Writer();
        void Add(const QStringList& row);
        // The table, once the last row is added.
        std::shared_ptr<const TableSource> Finish();

    private:
        qsizetype m_expected;
        std::unique_ptr<Book> m_book;
        std::shared_ptr<TableSource> m_table = std::make_shared<TableSource>();
    };

    int RowCount() const { return int(m_rowStart.size()) - 1; }
    int CellCount(int row) const { return int(m_rowStart[size_t(row) + 1] - m_rowStart[size_t(row)]); }
    // A row as it was handed over, markers and all.
    QStringList RawRow(int row) const;
    bool operator==(const TableSource& other) const;

private:
    friend class DataSourceClass;
    // A cell: its text and tag as places in the texts (a tag 0 for none), whether it is italic,
    // and whether the raw cell held a "#" (a later field into the same column then takes over
    // its italic and, when it has one, its tag).
    struct Cell
    {
        quint32 text = 0;
        quint32 tag : 30 = 0;
        quint32 italic : 1 = 0;
        quint32 marked : 1 = 0;
    };
    // A cell of the rows: the place of its text when its raw cell held no "#" (most cells), or
    // kCut and the place of its cut among the cuts, which the cells cut alike share.
    static constexpr quint32 kCut = 0x80000000u;
    Cell cellOf(quint32 held) const { return (held & kCut) ? (*m_cuts)[held & ~kCut] : Cell{held, 0, 0, 0}; }
    Cell at(int row, int sourceColumn) const { return cellOf(m_cells[m_rowStart[size_t(row)] + size_t(sourceColumn)]); }
    const QString& text(quint32 place) const { return (*m_texts)[place]; }
    QString RawText(const Cell& cell) const;

    // In the kept blocks the outcome count cuts its arrays from: a rebuild's tables take the room
    // the tables before them gave back instead of pages met for the first time, and the first
    // build's come in as huge pages.
    OutcomeVector<quint32> m_cells;
    OutcomeVector<quint32> m_rowStart{0};
    // The texts and the cuts, shared with the tables cut with the same book; text 0 is empty.
    // Also in the kept blocks: at 100,000 entries a table's texts run to tens of megabytes, which
    // would otherwise be mapped afresh, grown and shrunk, page by page, in every build.
    std::shared_ptr<const OutcomeVector<QString>> m_texts;
    std::shared_ptr<const OutcomeVector<Cell>> m_cuts;
    // The raw text of the few cells whose text, italic mark and tag do not give it back.
    std::unordered_map<size_t, QString> m_rawOf;
};

class DataSourceClass
{
public:
    // A table with the definition's columns and no rows; AddContent brings the rows.
    explicit DataSourceClass(const ReportClass& report);
    // A table holding a list's cells, headings, alignments, sort types and widths, with no
    // definition and no raw rows.
    explicit DataSourceClass(const ReportTableView& list);
    virtual ~DataSourceClass() = default;

    // Printing colours: "#" and six hexadecimal digits; BorderColor "NONE" draws no borders.
    QString BkgdColor;
    QString BorderColor;
    QString EvenRowColor;
    QString OddRowColor;
    QString FontColor;
    QString HdrBkgdColor;
    QString HdrFontColor;

    QList<int> ColOrder; // output column of each field of the definition, by field
    QList<int> ColType;  // sort type per output column: 1 number, 2 date, other text
    // Width entries of all columns in output order, joined with ",": "n*" a share, "n%" per cent
    // of the table, a plain number pixels (points when printed), "0" hidden.
    QString ColumnWidths;
    // The raw report rows, each cut at its markers, shared with the tables of copied reports and
    // never changed by a table.
    std::shared_ptr<const TableSource> DataRecord;
    int DefaultRowHeight = 0; // points; -1 follows the text size
    int DSReportIndex = 0;    // the report whose definition built the table
    int LastRowAdded = 0;
    // The name of the sub-report this table holds, as its builder named it; unlike the cells of
    // the last column, it outlives every rebuild of the cells from the raw rows.
    QString SubreportName;
    QString TableWidthStr; // printed width: empty or 0 the page, "n%" of the page, else points
    int VPosition = 0;     // after Print: the bottom of the last printed row, in device pixels

    int ColumnCount() const { return m_store->columns; }
    int ListCount() const { return int(m_order.size()); }
    // The heading of each output column.
    const QStringList& Headings() const { return Heading; }

    // Cells outside the grid read as empty and ignore writes.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool CellItalic(int row, int column) const;
    void setCellItalic(int row, int column, bool italic);
    QString CellTag(int row, int column) const;
    // Every cell of the column reads the text (the rows keep theirs; a rebuild shows them again).
    void SetColumnText(int column, const QString& text);

    // Cuts the rows at their markers (letting go of each row as it is read) and shows the cells.
    void AddContent(ReportRows rows);
    // The same for rows given as lines of TAB-separated cells.
    void AddContent(const std::shared_ptr<const QStringList>& lines);
    // The same, with the texts of the tables cut before with the book.
    void AddContent(ReportRows rows, const std::shared_ptr<TableSource::Book>& book);
    // Shows the cells of another table's rows (shared, not copied) through this definition.
    void AddContent(std::shared_ptr<const TableSource> rows);
    // Lines of TAB-separated cells cut into rows of cells, and the raw rows joined back.
    static ReportRows RowsOfLines(const QStringList& lines);
    QStringList DataRecordLines() const;
    // Takes the column map of the definition; the cells keep their rows until LoadDataSource.
    void LoadReport(const ReportClass& report);
    // Shows every cell of DataRecord again, through the definition's column map, in its order.
    void LoadDataSource();
    // Shows the table in the list: its columns' settings, and its cells where they stand in the
    // table's order (no copy); the list is not sorted.
    void LoadListbox(ReportTableView& list) const;
    // Takes the list's order of the rows (or, from a list holding rows of its own, its cells),
    // headings, alignments, sort types and widths back after a sort.
    void SyncListboxToDataSource(const ReportTableView& list);
    // Sorts the rows where they stand, in the order a report list box given the whole table
    // (LoadListbox) puts them by the column, direction 1 ascending and -1 descending: typed as
    // the table's columns, ties by column 0. A column the table does not have sorts nothing.
    void SortRows(int column, int direction);

    // Appends a row with the text in its last column (the first column of a table without any).
    void AddRow(const QString& text);
    void SetProperties(int textSize, const QString& textFont, float lineWidth, int cellPadding);

    // When the marker occurs exactly once, the text is cut before it and the answer is true.
    static bool CellStyle(QString& text, const QString& marker);
    // The colour written as "#RRGGBB"; a text without "#" gives the fallback's colour.
    static QColor ColorFromHex(const QString& colour, const QString& fallback);
    static QString HexFromColor(const QColor& colour);

    // Printing. Margins in inches, kept in whole points. The title takes its date line and the
    // page label from the two switches; header and footer are the caller's styled texts.
    void SetMargins(double header, double footer, double left, double right);
    void SetHeaderAndFooter(const QString& title, bool displayDate, bool displayPageNumbers,
                            QTextDocument* header, QTextDocument* footer);
    // Prints the whole table from the vertical position start (0: the top of a page, with the
    // page header). The painter draws on a printer or PDF writer described by the setup.
    void Print(QPainter* g, const PrintSetup* setup, int start);

protected:
    // The cell markers of the report rows, kept in the cell's tag: a link and an image keep what
    // followed the marker in front of it, the correct and incorrect marks only the marker.
    static inline const QString kLinkMarker = QStringLiteral("#lnk#");
    static inline const QString kCorrectMarker = QStringLiteral("#correct#");
    static inline const QString kStrikethruMarker = QStringLiteral("#strikethru#");
    static inline const QString kImageMarker = QStringLiteral("#image#");
    static inline const QString kItalicMarker = QStringLiteral("#cellitalic#");

    // A row whose first or second cell reads "*****   TOTALS   *****" in any letter case.
    bool TotalsRow(int row) const;
    // The width entries, one per column at least: missing ones count as "*".
    QStringList WidthEntries() const;

    int CellPadding = 0;
    QList<int> ColumnAlignment; // 0 default, 1 left, 2 centre, 3 right
    QList<int> ColWidths;       // per column, in the units of the HTML writer or of printing
    bool HasHeading = false;
    QStringList Heading;
    QList<int> DsCol; // source cell of each field of the definition, by field

    // Printing settings, in points.
    float HdrMargin = 0;
    float FtrMargin = 0;
    float LeftMargin = 0;
    float RightMargin = 0;
    float LineWidth = 0;
    int TableAlignment = 0; // 2 right, 3 centred, any other left
    QString TextFont;
    int TextSize = 0;

    // The steps of printing, in device pixels.
    void SetColumnWidths(int tableWidth);
    static int SetTableAlignment(int alignment, int pageWidth, int tableWidth);
    static int GetRowsPerPage(int rowHeight, int available);
    int RowHeight() const;
    // The text when it is narrower than the width less 4 pixels; else the longest start of it,
    // three characters short at least when first, that is narrower with "..." after it. Cuts fall
    // between characters as a reader sees them, and a text longer than a few times what the
    // width holds is cut there first, so the work follows the width, not the text.
    static QString TruncateString(QPainter& g, QString text, int width, bool first);
    // A cell that prints whole or not at all: a number ("100.0%", "-12", "1,234.50") or a short
    // code such as a team's abbreviation. Other text is cut short to its column.
    static bool PrintsWhole(QStringView text);

    // Set by BeginPrinting for one copy.
    float PrintScaleFactor = 0;
    int PrintCellPad = 0;
    int PrintPageWidth = 0;
    int xTableStartPosition = 0;
    int RowsPerPage = 0;

private:
    // A cell of a table's own grid (once the table wrote one).
    struct TableCell
    {
        QString text;
        qint32 tag = -1; // the place of its tag in the tags, or -1
        bool italic = false;
    };
    // One cell as read: its text, its tag (none: nullptr) and whether it is italic.
    struct CellRead
    {
        const QString* text = nullptr;
        const QString* tag = nullptr;
        bool italic = false;
    };
    // The cells the table and the list boxes showing it read: the source's cells through the
    // column map, or, once the table wrote a cell, a grid of its own in output order (row after
    // row in the order the rows were built). Shared with the list boxes that show the table, so
    // never changed while shared: the table's writes go to a copy.
    class Cells final : public ListboxCells
    {
    public:
        int rows = 0;
        int columns = 0;
        // Through the column map.
        std::shared_ptr<const TableSource> source;
        std::vector<qint32> columnField;  // the one field each column shows, -1 none, -2 several
        std::vector<qint32> columnSource; // that field's source cell
        std::vector<std::vector<std::pair<int, int>>> columnFields; // several: (field, source cell)
        int errorRow = std::numeric_limits<int>::max(); // from this row's errorField on, empty
        int errorField = 0;
        int namedColumn = -1; // every row of this column reads name
        QString name;
        // A grid of its own.
        bool own = false;
        std::vector<TableCell> cells;
        std::vector<QString> tags;

        CellRead read(int row, int column) const;
        int RowCount() const override { return rows; }
        int ColumnCount() const override { return columns; }
        QString Text(int row, int column) const override;
        QStringView TextView(int row, int column) const override;
        bool Italic(int row, int column) const override;
        QVariant Tag(int row, int column) const override;
    };
    // The cells, no longer shared with any list box.
    Cells& unshared();
    // The cells as a grid of the table's own, to be written.
    Cells& ownCells();
    void setTag(Cells& grid, TableCell& cell, const QString& tag);
    // The cell from a raw cell: the first of the link, correct, strikethru and image markers that
    // occurs exactly once (in any letter case) cuts the text and gives the tag; then the italic
    // marker, when it occurs exactly once in what is left, cuts it again and makes it italic.
    // The answer: whether the raw text follows back from the cell (RawText).
    friend class TableSource;
    friend class TableSource::Book;
    static bool ReadMarkers(const QString& raw, QString& text, QString& tag, bool& italic);
    // The raw text a cell was read from, when it follows back from the cell.
    static QString RawText(const QString& text, const QString& tag, bool italic);

    void SetDefaults();
    void ResetRows(int lastRow);
    void SetColumnCount(int lastColumn);
    // Per-column arrays of that many columns, all empty, and the grids with as many columns.
    void SetColumnArrays(int count);
    TableCell* cellAt(int row, int column);
    CellRead readAt(int row, int column) const;

    // Printing steps.
    bool PrintOneCopy(QPainter& g, const PrintSetup& setup);
    void BeginPrinting(QPainter& g, const PrintSetup& setup);
    bool PrintOnePage(QPainter& g, const PrintSetup& setup);
    // Whether the title, heading row and at least one row fit below the current position; lays
    // the page out without drawing.
    bool RowFitsBelow(QPainter& g, const PrintSetup& setup);
    void PrintHeader(QPainter& g, const PrintSetup& setup);
    void PrintReportTitle(QPainter& g, int x, int& y);
    void PrintFooter(QPainter& g, const PrintSetup& setup);
    void PrintRow(int row, QPainter& g);
    int DoCell(QPainter& g, int row, int column, int x, int y, int baseline, int rowHeight);
    int FullRowHeight() const;
    int Baseline(QPainter& g, int y, int rowHeight) const;
    // The title's and page label's type, and the heading row's and cells' type.
    void UseTableFont(QPainter& g) const;
    void UseCellFont(QPainter& g) const;
    // Sets the cells' type: the table's size, made smaller, down to a readable least size, until
    // every cell that prints whole fits its column; where not even that fits, such a column
    // takes the room it lacks from the columns that can spare it.
    void FitCellsToColumns(QPainter& g);
    // The width a cell's text has inside the cell's insets, in device pixels.
    int CellRoom(int column) const;
    // Drawing that stays undone on pages before the first requested one.
    void FillRect(QPainter& g, int x, int y, int width, int height, const QColor& colour);
    void OutlineRect(QPainter& g, int x, int y, int width, int height);
    void DrawString(QPainter& g, const QString& text, double x, double baseline);

    std::shared_ptr<Cells> m_store = std::make_shared<Cells>();
    std::vector<int> m_order; // the grid's row at each row of the table

    // Printing state.
    QString ReportTitle;
    bool DisplayDateOnReport = false;
    bool DisplayPageNumbers = false;
    QPointer<QTextDocument> Header;
    QPointer<QTextDocument> Footer;
    int CurrentPageNumber = 0;
    int CurrentRow = 0;
    bool m_drawPage = false;     // the page being laid out is one the print dialog asked for
    double m_cellTextPixels = 0; // the heading row's and cells' type for this copy
};
