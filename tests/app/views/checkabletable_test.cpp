/*
 * Tests CheckableTableView, its header and its item delegate on an eight-row model with a check
 * column and three text columns. Most tests build a fresh table, show it and wait until it is
 * exposed. They then drive it by mouse, keyboard or accessibility actions. They read back signals
 * through QSignalSpy, the delegate's clicked and hovered indexes, and pixel colours from a grab of
 * the viewport. The last two tests call the delegate's static text layout directly on a
 * QTextDocument, with no table, to check elision and that markup is shown literally.
 */
#include "checkableheaderview.h"
#include "checkabletableitemdelegate.h"
#include "checkabletableview.h"
#include "itemroles.h"
#include "shots.h"
#include "viewfixtures.h"
#include "viewtext.h"
#include "widgetkit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace ViewFixtures;

namespace
{
    // Rows with a check column and three text columns; row r is checkable
    // unless listed, and checked when listed.
    QStandardItemModel *tableModel(QObject *parent, const QList<int> &checked, const QList<int> &locked)
    {
        // Eight rows by four columns; the tests below use rows up to 5 and columns up to 3, so
        // neither count can shrink below that.
        auto *model = new QStandardItemModel(8, 4, parent);
        model->setHorizontalHeaderLabels({QString(), "Name", "Phone Number", "Date"});
        for (int row = 0; row < 8; ++row) {
            // CheckableRole is true for every row not in locked, so a row in both lists is checked
            // yet not checkable, as row 2 in checkPicturesFollowCheckableAndState.
            model->setData(model->index(row, 0), !locked.contains(row), CheckableRole);
            // 2 and 0 are the integer values of Qt::Checked and Qt::Unchecked.
            model->setData(model->index(row, 0), checked.contains(row) ? 2 : 0, CheckStateRole);
            model->setData(model->index(row, 1), QStringLiteral("Caller %1").arg(row));
            model->setData(model->index(row, 2), QStringLiteral("+1555000%1").arg(row));
            // row + 1 runs from 1 to 8, so the single zero before it keeps the day at two digits;
            // a tenth row would give three.
            model->setData(model->index(row, 3), QStringLiteral("2023-01-0%1 10:00:00").arg(row + 1));
        }
        return model;
    }

    // Averages a 14 by 14 pixel square centred in the row's check cell of a viewport grab, so the
    // table must already be shown and laid out; looksTicked judges the result.
    QColor checkPictureOf(CheckableTableView &table, int row)
    {
        const QRect cell = table.visualRect(table.model()->index(row, 0));
        const QImage shot = table.viewport()->grab().toImage();
        const QPoint centre = cell.center();
        return meanColour(shot, QRect(centre.x() - 7, centre.y() - 7, 14, 14));
    }

    void release(CheckableTableItemDelegate *delegate, QAbstractItemModel *model, const QRect &cell,
                 const QPoint &at, Qt::MouseButton button, const QModelIndex &index)
    {
        // The same button is passed both as the event's button and as the buttons held.
        QMouseEvent event(QEvent::MouseButtonRelease, at, button, button, Qt::NoModifier);
        // Only the rect is filled in, and it is the cell the release point is measured against.
        QStyleOptionViewItem option;
        option.rect = cell;
        // As the table calls it, through the base's public entry.
        static_cast<QAbstractItemDelegate *>(delegate)->editorEvent(&event, model, option, index);
    }
}

class CheckableTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test slot.
    void initTestCase() { initWidgetKit(); }

    void builtAsEveryCategoryTableIs()
    {
        CheckableTableView table;
        table.setModel(tableModel(&table, {}, {}));
        // The table installs its CheckableHeaderView as the horizontal header, so both getters
        // return one object.
        QCOMPARE(table.horizontalHeader(), table.checkableHeader());
        QCOMPARE(table.checkableHeader()->height(), 40);
        QVERIFY(table.isSortingEnabled());
        QVERIFY(!table.checkableHeader()->isSortIndicatorShown());
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(table.verticalHeader()->isHidden());
        // Rows are 38 high, while the header is 40 high, which the box placement test uses for
        // vertical centring.
        QCOMPARE(table.verticalHeader()->defaultSectionSize(), 38);
        QVERIFY(!table.showGrid());
        QCOMPARE(table.property("style").toString(), QStringLiteral("default"));
        QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(table.checkableHeader()->checkBox()->accessibleName(), QStringLiteral("Check all rows"));
        QVERIFY(table.checkableHeader()->checkBox()->isTristate());
    }

    void theHeaderBoxSitsOverTheCheckColumn()
    {
        CheckableTableView table;
        table.setModel(tableModel(&table, {}, {}));
        table.setColumnWidth(0, 50);
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCheckBox *box = table.checkableHeader()->checkBox();
        // The 24 by 24 box is centred in section 0 and in the 40 pixel header: (50-24)/2 = 13
        // across, (40-24)/2 = 8 down.
        QCOMPARE(box->geometry(), QRect((50 - 24) / 2, (40 - 24) / 2, 24, 24));
        // Widening the column to 80 must move the box with no new show, to x = 28, while y stays
        // 8.
        table.setColumnWidth(0, 80);
        QCOMPARE(box->pos(), QPoint((80 - 24) / 2, 8));
        QVERIFY(box->isVisible());

        QSignalSpy clicked(table.checkableHeader(), &CheckableHeaderView::checkBoxClicked);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The signal carries the box's state after the click, as an int.
        QCOMPARE(clicked.first().first().toInt(), int(box->checkState()));
    }

    void theSortIndicatorShowsForDataColumnsOnly()
    {
        CheckableTableView table;
        table.setModel(tableModel(&table, {}, {}));
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QHeaderView *header = table.checkableHeader();
        // Away from the section edges (a press there resizes) and from the box.
        auto clickSection = [&](int section) {
            // Section 0 is hit 8 pixels in and other sections at their middle; y = 20 is halfway
            // down the 40 pixel header.
            const int x = header->sectionViewportPosition(section) + (section == 0 ? 8 : header->sectionSize(section) / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 20));
        };
        clickSection(2);
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 2);
        // Clicking the check column hides the indicator instead of sorting on it; a data column
        // shows it again afterwards.
        clickSection(0);
        QVERIFY(!header->isSortIndicatorShown());
        clickSection(3);
        QVERIFY(header->isSortIndicatorShown());
    }

    void onlyALeftReleaseOnTheCheckColumnEmits()
    {
        CheckableTableView table;
        QAbstractItemModel *model = tableModel(&table, {}, {});
        table.setModel(model);
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy clicked(&table, &CheckableTableView::checkBoxClicked);

        const QRect checkCell = table.visualRect(model->index(2, 0));
        // A left click at the check cell's centre is the one input expected to emit, and it
        // carries that cell's index.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, checkCell.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toModelIndex(), model->index(2, 0));

        // Neither a right click on the check cell nor a left click on the same row's Name cell
        // adds an emission.
        QTest::mouseClick(table.viewport(), Qt::RightButton, {}, checkCell.center());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(model->index(2, 1)).center());
        QCOMPARE(clicked.count(), 1);

        // Released outside the cell it is given.
        CheckableTableItemDelegate *delegate = table.checkableDelegate();
        // The delegate is then driven directly, so its own hit rule is checked apart from how the
        // view routes events.
        QSignalSpy delegateClicked(delegate, &CheckableTableItemDelegate::checkBoxClicked);
        // Five pixels beyond the bottom-right corner lies outside checkCell, so even a left
        // release there emits nothing.
        release(delegate, model, checkCell, checkCell.bottomRight() + QPoint(5, 5), Qt::LeftButton, model->index(2, 0));
        release(delegate, model, checkCell, checkCell.center(), Qt::RightButton, model->index(2, 0));
        QCOMPARE(delegateClicked.count(), 0);
        // Only a left release inside the cell emits.
        release(delegate, model, checkCell, checkCell.center(), Qt::LeftButton, model->index(2, 0));
        QCOMPARE(delegateClicked.count(), 1);
    }

    void spaceTicksTheCurrentRow()
    {
        CheckableTableView table;
        QAbstractItemModel *model = tableModel(&table, {}, {});
        table.setModel(model);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The current cell is in column 2, yet the emitted index below is column 0 of the same
        // row.
        table.setCurrentIndex(model->index(3, 2));
        QSignalSpy clicked(&table, &CheckableTableView::checkBoxClicked);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toModelIndex(), model->index(3, 0));
    }

    void theKeyboardsRowIsMarkedAndAssistiveChoicesAreTicked()
    {
        CheckableTableView table;
        QAbstractItemModel *model = tableModel(&table, {}, {});
        table.setModel(model);
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Reads a row's fill at one pixel 300 right and 2 down from its Date cell's top-left, from
        // a fresh grab on each call so the latest paint is seen.
        auto fillOf = [&](int row) {
            return table.viewport()->grab().toImage().pixelColor(
                table.visualRect(model->index(row, 3)).topLeft() + QPoint(300, 2));
        };
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(model->index(2, 2)).center());
        // #DFE9FD is the clicked row's fill.
        QCOMPARE(fillOf(2), QColor("#DFE9FD"));
        // Down moves the mark with the row, an odd one too, whose white
        // ground would otherwise let the style's selection colour through.
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_Down);
        // The delegate's clicked index follows the current row when moved by keyboard, not only by
        // mouse.
        QCOMPARE(table.checkableDelegate()->clickedIndex().row(), 3);
        QCOMPARE(fillOf(3), QColor("#DFE9FD"));
        // Row 2, once left, falls back to the even-row grey.
        QCOMPARE(fillOf(2), QColor("#F2F2F2"));

        // A screen reader's Press on a cell is a click on its row; Space
        // ticks it.
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(&table);
        // Row 5, column 1, reached through the accessible table interface.
        QAccessibleInterface *cell = cells->tableInterface()->cellAt(5, 1);
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE polls, letting the press take effect through the event loop before the row
        // is read.
        QTRY_COMPARE(table.currentIndex().row(), 5);
        QSignalSpy clicked(&table, &CheckableTableView::checkBoxClicked);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        // Space ticks row 5's check cell, and the row now carries the clicked fill.
        QCOMPARE(clicked.first().first().toModelIndex(), model->index(5, 0));
        QCOMPARE(fillOf(5), QColor("#DFE9FD"));
    }

    void hoverFollowsThePointerAndLeavesWithIt()
    {
        CheckableTableView table;
        QAbstractItemModel *model = tableModel(&table, {}, {});
        table.setModel(model);
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy hovered(&table, &CheckableTableView::hovered);
        // Moving over row 4's Phone Number cell sets the hover; QTRY waits until the move has been
        // processed.
        QTest::mouseMove(table.viewport(), table.visualRect(model->index(4, 2)).center());
        QTRY_COMPARE(table.checkableDelegate()->hoveredIndex().row(), 4);
        // Sampled 200 right of the Date cell inside row 4; #ECF3FF is the hover fill, distinct
        // from the clicked #DFE9FD.
        const QColor hoverFill = table.viewport()->grab().toImage().pixelColor(
            table.visualRect(model->index(4, 3)).topLeft() + QPoint(200, 2));
        QCOMPARE(hoverFill, QColor("#ECF3FF"));

        // A Leave sent straight to the table must clear the hovered index and emit hovered once
        // more.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&table, &leave);
        QVERIFY(!table.checkableDelegate()->hoveredIndex().isValid());
        // The latest emission, not the first, must carry the invalid index, so the leave itself
        // has to emit.
        QVERIFY(!hovered.last().first().toModelIndex().isValid());
    }

    void checkPicturesFollowCheckableAndState()
    {
        CheckableTableView table;
        // Row 1 checked, row 2 checked but not checkable, row 3 unchecked.
        table.setModel(tableModel(&table, {1, 2}, {2}));
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Row 2 is checked yet drawn unticked, because it is not checkable.
        QVERIFY(looksTicked(checkPictureOf(table, 1)));
        QVERIFY(!looksTicked(checkPictureOf(table, 2)));
        QVERIFY(!looksTicked(checkPictureOf(table, 3)));
        // Even rows are grey, odd rows white.
        const QImage shot = table.viewport()->grab().toImage();
        // Sampled at the same offset fillOf uses; row 0 counts as even.
        QCOMPARE(shot.pixelColor(table.visualRect(table.model()->index(0, 3)).topLeft() + QPoint(300, 2)),
                 QColor("#F2F2F2"));
        QCOMPARE(shot.pixelColor(table.visualRect(table.model()->index(1, 3)).topLeft() + QPoint(300, 2)),
                 QColor(Qt::white));
        // Saves the grab under the name table.
        saveShot(&table, "table");
    }

    void longTextsEndInAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits") << "Caller 1" << false;
        // Three copies of a long sentence, far wider than the 160 pixel width used below.
        QTest::newRow("too long") << QString("A very long caller name that cannot fit").repeated(3) << true;
    }

    void longTextsEndInAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(bool, elided);
        QFont font;
        font.setPixelSize(16);
        const QColor colour(51, 51, 51);
        QTextDocument document;
        // Lays out marked text with no highlight term at 16 pixel type, 160 pixels wide.
        CheckableTableItemDelegate::layoutCellText(document, ViewText::marked(text, QString()), font, 160, colour);
        const QString shown = document.toPlainText();
        // Text that fits is kept whole, with no ellipsis added.
        if (!elided) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown.endsWith(QStringLiteral("...")));
        // chopped(3) drops the ellipsis; what remains must be a leading part of the original, so
        // text is cut only at its end.
        QVERIFY(text.startsWith(shown.chopped(3)));
        // The shortened text, ellipsis included, fits within the 160 pixel limit.
        QVERIFY(document.idealWidth() <= 160);
        // The ellipsis is drawn in the text's colour.
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        // At the end position the cursor reports the format of the last character, the final dot.
        QCOMPARE(cursor.charFormat().foreground().color(), colour);
    }

    void markupFromTheDeviceIsLaidOutLiterally()
    {
        QFont font;
        font.setPixelSize(16);
        QTextDocument document;
        CheckableTableItemDelegate::layoutCellText(document, ViewText::marked("<img src=x>", QString()), font, 400,
                                                   Qt::black);
        // A tag in device text stays as characters and is not turned into an image.
        QCOMPARE(document.toPlainText(), QStringLiteral("<img src=x>"));
        // The HTML export holds no raw <img, so the tag was stored as text.
        QVERIFY(!document.toHtml().contains(QStringLiteral("<img")));

        // Reuses the same document with highlight term b; the plain text check below shows earlier
        // content was replaced.
        CheckableTableItemDelegate::layoutCellText(document, ViewText::marked("<b>x</b>", "b"), font, 400, Qt::black);
        QCOMPARE(document.toPlainText(), QStringLiteral("<b>x</b>"));
        QStringList highlighted;
        // Walks the fragments of the document's first block.
        for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // No fragment is bold, so <b> is not read as markup.
            QVERIFY(format.fontWeight() == QFont::Normal);
            if (format.foreground().color() == QColor(ViewText::HighlightColour))
                highlighted << it.fragment().text();
        }
        // Only the two b letters inside the tags carry the highlight colour; x, the brackets and
        // the slash do not.
        QCOMPARE(highlighted, QStringList({"b", "b"}));
    }
};

// Builds the test's main function; the moc include below supplies the Q_OBJECT code.
QTEST_MAIN(CheckableTableTest)
#include "checkabletable_test.moc"
