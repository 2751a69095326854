#pragma once

// The languages a person can choose, one at a time, for the tests that read
// the views in each. Their programs link quenrow_translations.

#include "shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTranslator>

// At global scope, as Q_INIT_RESOURCE requires.
inline void registerTranslations()
{
    Q_INIT_RESOURCE(quenrow_translations);
}

namespace ViewFixtures {

// Their files under ":/translations" (the hidden "remix" languages show the
// English texts).
inline QStringList languageFiles()
{
    registerTranslations();
    return QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("?\?-?\?.qm")});
}

// One of them loaded while it lives.
class LoadedLanguage
{
public:
    explicit LoadedLanguage(const QString &file)
        : m_loaded(m_translator.load(QStringLiteral(":/translations/") + file))
    {
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~LoadedLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    LoadedLanguage(const LoadedLanguage &) = delete;
    LoadedLanguage &operator=(const LoadedLanguage &) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// One picture per language, side by side or one below another, saved as one
// shot.
class LanguageStrip
{
public:
    LanguageStrip(const QSize &each, int count, Qt::Orientation orientation)
        : m_each(each)
        , m_orientation(orientation)
        , m_strip(orientation == Qt::Horizontal ? QSize(each.width() * count, each.height())
                                                : QSize(each.width(), each.height() * count),
                  QImage::Format_ARGB32)
    {
        m_strip.fill(Qt::white);
    }

    void draw(int index, const QImage &picture)
    {
        QPainter painter(&m_strip);
        const QPoint at = m_orientation == Qt::Horizontal ? QPoint(index * m_each.width(), 0)
                                                          : QPoint(0, index * m_each.height());
        painter.drawImage(at, picture);
    }

    QString save(const QString &name) const
    {
        QLabel shot;
        shot.setPixmap(QPixmap::fromImage(m_strip));
        shot.resize(m_strip.size());
        return saveShot(&shot, name);
    }

private:
    QSize m_each;
    Qt::Orientation m_orientation;
    QImage m_strip;
};

} // namespace ViewFixtures
