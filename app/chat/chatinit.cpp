#include "chatinit.h"

#include "linechatinfomodel.h"
#include "natsmsmodel.h"
#include "quickwidgetaccessible.h"
#include "wachatinfomodel.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml>

// At global scope, as Q_INIT_RESOURCE requires.
static void registerChatResources()
{
    Q_INIT_RESOURCE(chatqml);
}

void initChat()
{
    static const bool done = [] {
        registerChatResources();
        qmlRegisterType<NatSmsModel>("VxRecover", 1, 0, "SmsModel");
        qmlRegisterType<LineChatInfoModel>("VxLineRecover", 1, 0, "LineChatModel");
        qmlRegisterType<WaChatInfoModel>("VxWaRecover", 1, 0, "WaChatModel");
        QuickWidgetAccessible::install();
        return true;
    }();
    Q_UNUSED(done);
}

// Whether an OpenGL context can be made, and its drawing is not done by a
// software rasterizer: one would compile the scenes' shaders on the GUI
// thread, for a tenth of a second and more, to draw no faster than Qt
// Quick's own software back end.
static bool drawsOnGraphicsHardware()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    const QByteArray renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    context.doneCurrent();
    for (const char *rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (renderer.contains(rasterizer))
            return false;
    }
    return true;
}

void selectQuickBackend()
{
    static const bool done = [] {
        if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
            return true;
        if (!drawsOnGraphicsHardware())
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(done);
}

void loadQuickModules()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QQmlEngine engine;
    QQmlComponent modules(&engine);
    modules.setData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\nimport QtQuick.Layouts 1.12\nQtObject {}\n",
                    QUrl());
}
