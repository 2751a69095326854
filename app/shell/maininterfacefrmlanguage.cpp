// The main window's languages: the translation and font of each, the texts
// recorded untranslated and set again when the language changes.

#include "maininterfacefrm.h"

#include "maininterfacefrm_p.h"

#include "languagetable.h"
#include "modulebasefrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTranslator>

using namespace MainWindow;

namespace
{
    QString translated(const QString &source)
    {
        return source.isEmpty() ? QString() : QCoreApplication::translate("QObject", source.toUtf8().constData());
    }

    bool isBypassed(const QObject *object)
    {
        return object->property("@Bypassed").toBool();
    }
}

void MainInterfaceFrm::recordTranslatableTexts(QWidget *root)
{
    const auto keep = [this](const QObject *object, const QString &text, const QString &toolTip) {
        d->textRecords.insert(object, {text, toolTip});
        d->recordConnections << connect(object, &QObject::destroyed, this,
                                        [this](QObject *gone) { d->textRecords.remove(gone); });
    };
    for (const QLabel *label : root->findChildren<QLabel *>())
        keep(label, label->text(), label->toolTip());
    // Every text button: the kit's own buttons are no QPushButtons.
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>())
        keep(button, button->text(), button->toolTip());
    for (const QMenu *menu : root->findChildren<QMenu *>()) {
        keep(menu, menu->title(), menu->toolTip());
        for (const QAction *action : menu->actions())
            keep(action, action->text(), action->toolTip());
    }
    for (const QLineEdit *edit : root->findChildren<QLineEdit *>())
        keep(edit, edit->placeholderText(), edit->toolTip());
    for (const QListWidget *list : root->findChildren<QListWidget *>()) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        d->listRecords.insert(list, texts);
        d->recordConnections << connect(list, &QObject::destroyed, this, [this](QObject *gone) {
            d->listRecords.remove(static_cast<QListWidget *>(gone));
        });
    }
    for (const QTableWidget *table : root->findChildren<QTableWidget *>()) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(column);
            texts << (item ? item->text() : QString());
        }
        d->headerRecords.insert(table, texts);
        d->recordConnections << connect(table, &QObject::destroyed, this, [this](QObject *gone) {
            d->headerRecords.remove(static_cast<QTableWidget *>(gone));
        });
    }
}

void MainInterfaceFrm::adoptUntranslated(const std::function<QWidget *()> &build)
{
    // Built as at the window's start: in the texts' own words, so that the
    // records hold them untranslated; the language returns right after,
    // and its change retranslates the new part with the rest.
    const bool translated = !d->translator->isEmpty();
    if (translated)
        QCoreApplication::removeTranslator(d->translator);
    QWidget *built = build();
    recordTranslatableTexts(built);
    if (d->languageFontApplied)
        applyLanguageFont(built, QApplication::font().family());
    if (!translated)
        return;
    QCoreApplication::installTranslator(d->translator);
    // At once, not from the loop: the part is used as soon as it is built.
    // The records first, then the part's own texts, as a switch goes.
    retranslate();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(built, &change);
}

void MainInterfaceFrm::switchLanguage(const int &id)
{
    const LanguageTable::Language language = LanguageTable::language(id);
    // Out and in again: installing the same translator twice would list it
    // twice, and an empty one (English) announces no change by itself.
    QCoreApplication::removeTranslator(d->translator);
    d->translator->load(language.translationFile);
    QCoreApplication::installTranslator(d->translator);
    checkLanguageEntry(id);

    if (QApplication::font().family() == language.fontFamily)
        return;
    QFont font = QApplication::font();
    font.setFamily(language.fontFamily);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPointSize(language.pointSize);
    font.setWeight(QFont::Normal);
    QApplication::setFont(font);
    applyLanguageFont(this, language.fontFamily);
    d->languageFontApplied = true;
}

void MainInterfaceFrm::checkLanguageEntry(int id)
{
    if (!d->languages)
        return;
    // An id outside the table is English, as its translation is.
    const QList<QAction *> entries = d->languages->actions();
    const int known = id >= MenuFirstLanguage && id <= MenuCalibriRemix ? id : int(MenuFirstLanguage);
    for (QAction *entry : entries) {
        if (entry->data().toInt() == known)
            entry->setChecked(true);
    }
}

void MainInterfaceFrm::applyLanguageFont(QWidget *root, const QString &family)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // A part built later takes it as the window's children took it.
    if (root != this)
        widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        QFont own = widget->font();
        own.setFamily(family);
        own.setStyleStrategy(QFont::PreferAntialias);
        own.setWeight(QFont::Normal);
        widget->setFont(own);
    }
}

void MainInterfaceFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    XFramelessWindow::changeEvent(event);
}

void MainInterfaceFrm::retranslate()
{
    // Only what has a record: what was made later keeps the texts its page
    // gave it, and "@Bypassed" widgets are their page's own.
    const auto recordOf = [this](const QObject *object, TextRecord *record) {
        const auto found = d->textRecords.constFind(object);
        if (found == d->textRecords.constEnd())
            return false;
        *record = found.value();
        return true;
    };
    TextRecord record;
    for (QLabel *label : findChildren<QLabel *>()) {
        if (isBypassed(label) || !recordOf(label, &record))
            continue;
        if (!record.first.isEmpty())
            label->setText(translated(record.first));
        label->setToolTip(translated(record.second));
    }
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (!isBypassed(button) && recordOf(button, &record))
            button->setText(translated(record.first));
    }
    for (QMenu *menu : findChildren<QMenu *>()) {
        if (recordOf(menu, &record))
            menu->setTitle(translated(record.first));
        for (QAction *action : menu->actions()) {
            if (recordOf(action, &record))
                action->setText(translated(record.first));
        }
    }
    for (QListWidget *list : findChildren<QListWidget *>()) {
        const QStringList texts = d->listRecords.value(list);
        for (int row = 0; row < qMin(texts.size(), list->count()); ++row)
            list->item(row)->setText(translated(texts.at(row)));
    }
    for (QTableWidget *table : findChildren<QTableWidget *>()) {
        const QStringList texts = d->headerRecords.value(table);
        for (int column = 0; column < qMin(texts.size(), table->columnCount()); ++column) {
            if (QTableWidgetItem *item = table->horizontalHeaderItem(column))
                item->setText(translated(texts.at(column)));
        }
    }
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (!isBypassed(edit) && recordOf(edit, &record))
            edit->setPlaceholderText(translated(record.first));
    }
    updateTitle();
    for (int index = 0; index < d->stack->count(); ++index) {
        if (auto *module = qobject_cast<ModuleBaseFrm *>(d->stack->widget(index)))
            module->resetUI();
    }
}
