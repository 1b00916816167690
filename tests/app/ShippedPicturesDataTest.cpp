// The shipped pictures as built into the Resources folder: every file decodes, every accessor
// finds its file, composites follow their masks, and a contact sheet of the set is written.
#include "app/ShippedResources.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using ShippedResources::Picture;

// Pairs a file in the Resources folder with the accessor that must give the same picture. Each
// mask also has its own entry, with a null maskFile, so the decode test reads it too.
struct NamedPicture
{
    const char* file;
    // The result is compared with nullptr, dereferenced and read through get(), so the tests
    // handle it as a pointer-like handle.
    Picture (*accessor)();
    const char* maskFile; // composites only
};

// All 71 pictures with the file each accessor reads; masks follow their composite.
const NamedPicture kPictures[] = {
    {"appearance.png", &ShippedResources::appearance, "appearance_mask.png"},
    {"appearance_mask.png", &ShippedResources::appearance_mask, nullptr},
    {"bracket.png", &ShippedResources::bracket, "bracket_mask.png"},
    {"bracket_mask.png", &ShippedResources::bracket_mask, nullptr},
    {"fields.png", &ShippedResources::fields, "fields_mask.png"},
    {"fields_mask.png", &ShippedResources::fields_mask, nullptr},
    {"ftp2.png", &ShippedResources::ftp2, "ftp2Mask.png"},
    {"ftp2Mask.png", &ShippedResources::ftp2Mask, nullptr},
    {"import.png", &ShippedResources::import, "import_mask.png"},
    {"import_mask.png", &ShippedResources::import_mask, nullptr},
    {"logo.png", &ShippedResources::logo, "logo_mask.png"},
    {"logo_mask.png", &ShippedResources::logo_mask, nullptr},
    {"mail.png", &ShippedResources::mail, "mail_mask.png"},
    {"mail_mask.png", &ShippedResources::mail_mask, nullptr},
    {"mail_pref.png", &ShippedResources::mail_pref, "mail_pref_mask.png"},
    {"mail_pref_mask.png", &ShippedResources::mail_pref_mask, nullptr},
    {"newFile.png", &ShippedResources::newFile, "newFile_mask.png"},
    {"newFile_mask.png", &ShippedResources::newFile_mask, nullptr},
    {"open_folder.png", &ShippedResources::open_folder, "open_folder_mask.png"},
    {"open_folder_mask.png", &ShippedResources::open_folder_mask, nullptr},
    {"payouts.png", &ShippedResources::payouts, "payouts_mask.png"},
    {"payouts_mask.png", &ShippedResources::payouts_mask, nullptr},
    {"print.png", &ShippedResources::print, "print_mask.png"},
    {"print_mask.png", &ShippedResources::print_mask, nullptr},
    {"reports_toolbar.png", &ShippedResources::reports_toolbar, "reports_toolbar_mask.png"},
    {"reports_toolbar_mask.png", &ShippedResources::reports_toolbar_mask, nullptr},
    {"save.png", &ShippedResources::save, "save_mask.png"},
    {"save_mask.png", &ShippedResources::save_mask, nullptr},
    {"scoring.png", &ShippedResources::scoring, "scoring_mask.png"},
    {"scoring_mask.png", &ShippedResources::scoring_mask, nullptr},
    {"settings.png", &ShippedResources::settings, "settings_mask.png"},
    {"settings_mask.png", &ShippedResources::settings_mask, nullptr},
    {"Web.png", &ShippedResources::Web, "Web_mask.png"},
    {"Web_mask.png", &ShippedResources::Web_mask, nullptr},
    {"webform.png", &ShippedResources::webform, "webform_mask.png"},
    {"webform_mask.png", &ShippedResources::webform_mask, nullptr},
    {"column2_16x16.png", &ShippedResources::column2_16x16, "column2_16x16Mask.png"},
    {"column2_16x16Mask.png", &ShippedResources::column2_16x16Mask, nullptr},
    {"download.bmp", &ShippedResources::download, "download_mask.bmp"},
    {"download_mask.bmp", &ShippedResources::download_mask, nullptr},
    {"Help_down.bmp", &ShippedResources::Help_down, "Help_mask.bmp"},
    {"Help_mask.bmp", &ShippedResources::Help_mask, nullptr},
    {"AddButton.png", &ShippedResources::AddButton, nullptr},
    {"RemoveButton.png", &ShippedResources::RemoveButton, nullptr},
    {"ActionMenuButton.png", &ShippedResources::ActionMenuButton, nullptr},
    {"HelpButton.png", &ShippedResources::HelpButton, nullptr},
    {"DeleteButton.png", &ShippedResources::DeleteButton, nullptr},
    {"ok.bmp", &ShippedResources::ok, nullptr},
    {"xcancel.bmp", &ShippedResources::xcancel, nullptr},
    {"popupmenuIcon.png", &ShippedResources::popupmenuIcon, nullptr},
    {"ftpUpLevel.png", &ShippedResources::ftpUpLevel, nullptr},
    {"ftp_connect.png", &ShippedResources::ftp_connect, nullptr},
    {"ftp_stop.png", &ShippedResources::ftp_stop, nullptr},
    {"Help.bmp", &ShippedResources::Help, nullptr},
    {"PicAdd.jpg", &ShippedResources::PicAdd, nullptr},
    {"PicAddPressed.jpg", &ShippedResources::PicAddPressed, nullptr},
    {"PicAddDisabled.jpg", &ShippedResources::PicAddDisabled, nullptr},
    {"PicRemove.jpg", &ShippedResources::PicRemove, nullptr},
    {"PicRemovePressed.jpg", &ShippedResources::PicRemovePressed, nullptr},
    {"PicRemoveDisabled.jpg", &ShippedResources::PicRemoveDisabled, nullptr},
    {"background.bmp", &ShippedResources::background, nullptr},
    {"BlueLtRd.bmp", &ShippedResources::BlueLtRd, nullptr},
    {"BlueDkRd.bmp", &ShippedResources::BlueDkRd, nullptr},
    {"SilverLtSq.bmp", &ShippedResources::SilverLtSq, nullptr},
    {"SilverDkSq.bmp", &ShippedResources::SilverDkSq, nullptr},
    {"BlueLtSq.bmp", &ShippedResources::BlueLtSq, nullptr},
    {"BlueDkSq.bmp", &ShippedResources::BlueDkSq, nullptr},
    {"LimeLtRd.bmp", &ShippedResources::LimeLtRd, nullptr},
    {"LimeDkRd.bmp", &ShippedResources::LimeDkRd, nullptr},
    {"RedltSq.bmp", &ShippedResources::RedltSq, nullptr},
    {"RedDkSq.bmp", &ShippedResources::RedDkSq, nullptr},
};

// Decodes the file directly rather than through an accessor, so it can be compared with what the
// accessor gives. A file that cannot be read gives a null QImage.
QImage ReadFile(const char* file)
{
    QImageReader reader(ShippedResources::ResourcePath(QLatin1String(file)));
    return reader.read();
}

// For each entry, the file must be read in the format its extension names and decode to a
// non-empty image. Its accessor must give a picture of the same size, and must give the same
// object on every call.
TEST(ShippedPicturesData, EveryFileDecodesInItsOwnFormatAndItsAccessorFindsIt)
{
    // Pins the table's length, so adding or dropping an entry without updating the count fails
    // before any file is opened.
    ASSERT_EQ(std::size(kPictures), 71u);
    for (const NamedPicture& item : kPictures) {
        const QString path = ShippedResources::ResourcePath(QLatin1String(item.file));
        QImageReader reader(path);
        // QImageReader names the JPEG format "jpeg", so a "jpg" suffix is mapped to it. For
        // example, PicAdd.jpg expects "jpeg" and Help.bmp expects "bmp".
        const QByteArray expectedFormat = QFileInfo(path).suffix().toLatin1().replace("jpg", "jpeg");
        EXPECT_EQ(reader.format(), expectedFormat) << item.file;
        const QImage image = reader.read();
        // ASSERT ends the whole loop at the first file that will not decode. The reader's error
        // string gives the reason.
        ASSERT_FALSE(image.isNull()) << item.file << ": " << qPrintable(reader.errorString());
        EXPECT_GT(image.width(), 0);
        EXPECT_GT(image.height(), 0);

        const Picture picture = item.accessor();
        ASSERT_NE(picture, nullptr) << item.file;
        // The accessor must keep the file's pixel size, with no scaling on load.
        EXPECT_EQ(picture->size(), image.size()) << item.file;
        // Identity, not equality: a second call must return the very object from the first call,
        // so the accessor keeps its first result.
        EXPECT_EQ(item.accessor().get(), picture.get()) << item.file;
    }
}

// Only composites are checked here. At every pixel, the composite's alpha must be the inverse of
// the mask's grey level, and wherever any alpha remains, the colour must come from the colour
// file.
TEST(ShippedPicturesData, CompositesShowExactlyWhereTheirMasksAreDark)
{
    for (const NamedPicture& item : kPictures) {
        if (!item.maskFile)
            continue;
        const QImage colours = ReadFile(item.file);
        const QImage mask = ReadFile(item.maskFile);
        // The mask and the colour file must line up pixel for pixel, or the per-pixel comparison
        // below would pair unrelated pixels.
        ASSERT_EQ(mask.size(), colours.size()) << item.maskFile;
        const Picture composite = item.accessor();
        ASSERT_NE(composite, nullptr);
        int shown = 0;
        int hidden = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const int alpha = qAlpha(composite->pixel(x, y));
                // Worked values: a black mask pixel (grey 0) needs alpha 255, a white one (grey
                // 255) needs alpha 0, and a grey of 128 needs alpha 127.
                ASSERT_EQ(alpha, 255 - qGray(mask.pixel(x, y))) << item.file << " at " << x << "," << y;
                if (alpha > 0) {
                    // The mask 0xffffff drops the alpha byte, so only RGB is compared. Fully
                    // hidden pixels are skipped and may carry any colour.
                    ASSERT_EQ(composite->pixel(x, y) & 0xffffff, colours.pixel(x, y) & 0xffffff) << item.file;
                }
                // Only fully opaque and fully transparent pixels are counted; partial alpha at
                // soft edges falls in neither count. For a 32x32 mask, "shown" must exceed 1024 /
                // 5 = 204 with integer division.
                shown += alpha == 255;
                hidden += alpha == 0;
            }
        }
        // A real icon: a solid shape with room around it.
        EXPECT_GT(shown, mask.width() * mask.height() / 5) << item.file;
        // Every mask must hide at least one pixel, so no composite is a plain opaque rectangle.
        EXPECT_GT(hidden, 0) << item.file;
    }
}

// For each of the ten slot positions, the caption and the accessor must match the expected pair,
// and the picture must be 95x16. The two default indices must name fixed pictures.
TEST(ShippedPicturesData, SlotPicturesComeInTheirPositionsWithTheirCaptions)
{
    const struct
    {
        const char* caption;
        Picture (*accessor)();
    } expected[] = {
        {"Ice Blue", &ShippedResources::BlueLtRd},       {"Ice Dark Blue", &ShippedResources::BlueDkRd},
        {"Platinum", &ShippedResources::SilverLtSq},     {"Platinum Dark", &ShippedResources::SilverDkSq},
        {"Blue Lite (sq)", &ShippedResources::BlueLtSq}, {"Blue Dark (sq)", &ShippedResources::BlueDkSq},
        {"Light Lime", &ShippedResources::LimeLtRd},     {"Dark Lime", &ShippedResources::LimeDkRd},
        {"Silver Red", &ShippedResources::RedltSq},      {"Silver Dark Red", &ShippedResources::RedDkSq}};
    const auto& positions = ShippedResources::SlotPictures();
    // Checked first, so the fixed loop of ten below never reads past the end.
    ASSERT_EQ(positions.size(), 10);
    for (int position = 0; position < 10; ++position) {
        EXPECT_EQ(positions[position].caption, QLatin1String(expected[position].caption)) << position;
        // Accessors are compared by function address, so a different function that returns an
        // equal picture still fails.
        EXPECT_EQ(positions[position].accessor, expected[position].accessor) << position;
        const Picture picture = positions[position].accessor();
        ASSERT_NE(picture, nullptr);
        // The size of a team slot of the bracket.
        EXPECT_EQ(picture->size(), QSize(95, 16)) << position;
    }
    // The default indices are named constants. These lines pin which picture each one selects, so
    // reordering the positions without moving the constants fails here.
    EXPECT_EQ(positions[ShippedResources::kDefaultEmptySlotPicture].accessor, &ShippedResources::RedltSq);
    EXPECT_EQ(positions[ShippedResources::kDefaultTeamSlotPicture].accessor, &ShippedResources::SilverLtSq);
}

TEST(ShippedPicturesData, RoundSlotsAreWhiteOnlyOutsideTheirShape)
{
    // The bracket leaves white out of the round slot pictures, so their own colours avoid it.
    for (auto accessor : {&ShippedResources::BlueLtRd, &ShippedResources::BlueDkRd,
                          &ShippedResources::LimeLtRd, &ShippedResources::LimeDkRd}) {
        const Picture picture = accessor();
        ASSERT_NE(picture, nullptr);
        const QRgb white = qRgb(255, 255, 255);
        // OR-ing 0xff000000 forces the alpha byte to opaque, so only RGB is compared. A corner
        // passes whether it is opaque white or transparent white.
        EXPECT_EQ(picture->pixel(0, 0) | 0xff000000u, white);
        // (94, 15) is the opposite corner of the 95x16 slot size checked above.
        EXPECT_EQ(picture->pixel(94, 15) | 0xff000000u, white);
        // Row 8 is the middle of the 16-pixel height. x from 8 to 86 leaves 8 pixels at each end
        // (95 - 8 = 87) for the rounded shape.
        for (int x = 8; x < 87; ++x)
            ASSERT_NE(picture->pixel(x, 8) | 0xff000000u, white) << x;
    }
}

// One sheet of every picture as the accessors give it, twice its size over a chequerboard so that
// transparency shows, with its file name under it: build/contact_sheet.png.
TEST(ShippedPicturesData, ContactSheet)
{
    const int columns = 6;
    const QSize cell(210, 170);
    // Ceiling division: 71 entries in 6 columns gives (71 + 5) / 6 = 12 rows, that is 72 cells,
    // one of them unused.
    const int rows = (int(std::size(kPictures)) + columns - 1) / columns;
    // RGB32 has no alpha. Every cell starts white, and the chequerboard behind each picture is
    // what makes its transparency visible.
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Qt substitutes another font if this family is not installed. The sheet is still written;
    // only the captions look different.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    int index = 0;
    for (const NamedPicture& item : kPictures) {
        const Picture picture = item.accessor();
        ASSERT_NE(picture, nullptr) << item.file;
        // Row-major placement: index 7 lands in column 1 of row 1, with its origin at (210, 170).
        const QPoint origin((index % columns) * cell.width(), (index / columns) * cell.height());
        // Pictures are drawn at twice their size; a 95x16 slot picture becomes 190x32.
        const QSize shown = picture->size() * 2;
        // Centred across the cell and within a 128-pixel band that starts 10 pixels down. For
        // 190x32, the offsets are x = (210 - 190) / 2 = 10 and y = 10 + (128 - 32) / 2 = 58.
        const QRect frame(
            origin + QPoint((cell.width() - shown.width()) / 2, 10 + (128 - shown.height()) / 2), shown);
        // 8-pixel tiles. The intersection with the frame clips the last row and column of tiles,
        // so the board matches the picture's size exactly.
        for (int y = 0; y < shown.height(); y += 8) {
            for (int x = 0; x < shown.width(); x += 8) {
                // The parity of (x + y) / 8 alternates the colours. The tile at (8, 0) gets 0xcc
                // grey, and the tile at (8, 8) gets 0xf4, because 16 / 8 = 2 is even.
                painter.fillRect(QRect(frame.topLeft() + QPoint(x, y), QSize(8, 8)).intersected(frame),
                                 ((x + y) / 8) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xf4, 0xf4, 0xf4));
            }
        }
        // Drawing into a rectangle twice the size scales the picture up, and its transparent
        // pixels leave the board visible.
        painter.drawImage(frame, *picture);
        painter.setPen(Qt::black);
        // The caption box runs from 140 to 164 below the cell top, under the 10 to 138 picture
        // band.
        painter.drawText(QRect(origin.x(), origin.y() + 140, cell.width(), 24), Qt::AlignCenter,
                         QLatin1String(item.file));
        ++index;
    }
    // Painting is ended before the image is saved, so the painter no longer holds the image.
    painter.end();
    // Resolved against the current working directory, so where the sheet lands depends on where
    // the test binary runs.
    const QString path = QDir::current().filePath(QStringLiteral("contact_sheet.png"));
    ASSERT_TRUE(sheet.save(path)) << qPrintable(path);
    // Reading the file back confirms that the saved PNG decodes.
    EXPECT_FALSE(QImage(path).isNull());
}

} // namespace
