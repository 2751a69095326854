#include "chatinit.h"

#include "kitaccessible.h"
#include "linechatinfomodel.h"
#include "natsmsmodel.h"
#include "quickwidgetaccessible.h"
#include "wachatinfomodel.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml>

#include <utility>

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
        // The attachment view's page buttons are tabs (TabButton).
        KitAccessible::registerClass("VxLineAttachment::AttachmentHeadView", QAccessible::PageTabList);
        return true;
    }();
    Q_UNUSED(done);
}

namespace
{
    // Whether the renderer of a context made current on SURFACE is a
    // software rasterizer: one would compile the scenes' shaders on the GUI
    // thread, for a tenth of a second and more, to draw no faster than Qt
    // Quick's own software back end.
    bool drawsOnGraphicsHardware(QOffscreenSurface *surface)
    {
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(surface))
            return false;
        const QByteArray renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        context.doneCurrent();
        for (const char *rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
            if (renderer.contains(rasterizer))
                return false;
        }
        return true;
    }

    // The choice in steps. Loading the OpenGL driver takes tens of
    // milliseconds, wherever it happens first: a pool job asks whether
    // contexts may be made on other threads (the platform's answer makes a
    // context of its own) and, where they may, makes one. The driver is
    // loaded then, and the surface, which only the GUI thread may make,
    // takes a fraction of a millisecond; a second pool job reads the
    // renderer. Where contexts belong on the GUI thread, it reads it itself.
    struct BackendChoice
    {
        enum Stage { Start, LoadingDriver, ReadingRenderer, Chosen };
        enum Driver { NoContext, GuiThreadOnly, AnyThread };
        Stage stage = Start;
        QFuture<int> job;
        // The application's child: gone before the platform is, should the
        // program end while a job reads with it.
        QOffscreenSurface *surface = nullptr;
    };

    BackendChoice &backendChoice()
    {
        static BackendChoice choice;
        return choice;
    }

    void makeSurface()
    {
        BackendChoice &choice = backendChoice();
        choice.surface = new QOffscreenSurface(nullptr, qApp);
        choice.surface->create();
    }

    void chooseBackend(bool hardware)
    {
        BackendChoice &choice = backendChoice();
        if (!hardware)
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        delete choice.surface;
        choice.surface = nullptr;
        choice.stage = BackendChoice::Chosen;
    }

    // The back end the user chose in the environment, in the order Qt Quick
    // reads the variables: false where none is set (a variable set empty is
    // a choice, of Qt's default).
    bool userChoseBackend(QString *chosen = nullptr)
    {
        for (const char *variable : {"QMLSCENE_DEVICE", "QT_QUICK_BACKEND"}) {
            if (qEnvironmentVariableIsSet(variable)) {
                if (chosen)
                    *chosen = qEnvironmentVariable(variable);
                return true;
            }
        }
        return false;
    }
}

bool hasGraphicsDevice(const QString &devices)
{
    const QDir dri(devices + QStringLiteral("/dri"));
    return !dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty()
           || QFileInfo::exists(devices + QStringLiteral("/nvidiactl"));
}

bool drawsInSoftwareOnly(const QString &devices)
{
    QString chosen;
    if (userChoseBackend(&chosen))
        return chosen == QLatin1String("software") || chosen == QLatin1String("softwarecontext");
    return !hasGraphicsDevice(devices);
}

bool prepareQuickBackend()
{
    BackendChoice &choice = backendChoice();
    switch (choice.stage) {
    case BackendChoice::Start:
        if (userChoseBackend()) {
            choice.stage = BackendChoice::Chosen;
            return true;
        }
        if (!hasGraphicsDevice()) {
            // Finding out would load the software rasterizer's driver:
            // some 60 MB and tens of milliseconds for nothing.
            chooseBackend(false);
            return true;
        }
        choice.job = QtConcurrent::run([]() -> int {
            if (!QOpenGLContext::supportsThreadedOpenGL())
                return BackendChoice::GuiThreadOnly;
            return QOpenGLContext().create() ? BackendChoice::AnyThread : BackendChoice::NoContext;
        });
        choice.stage = BackendChoice::LoadingDriver;
        return false;
    case BackendChoice::LoadingDriver:
        if (!choice.job.isFinished())
            return false;
        switch (choice.job.result()) {
        case BackendChoice::NoContext:
            chooseBackend(false);
            return true;
        case BackendChoice::GuiThreadOnly:
            makeSurface();
            chooseBackend(drawsOnGraphicsHardware(choice.surface));
            return true;
        default:
            break;
        }
        makeSurface();
        choice.job = QtConcurrent::run([surface = choice.surface]() -> int {
            return drawsOnGraphicsHardware(surface);
        });
        choice.stage = BackendChoice::ReadingRenderer;
        return false;
    case BackendChoice::ReadingRenderer:
        if (!choice.job.isFinished())
            return false;
        chooseBackend(choice.job.result() != 0);
        return true;
    case BackendChoice::Chosen:
        return true;
    }
    return true;
}

void selectQuickBackend()
{
    while (!prepareQuickBackend())
        backendChoice().job.waitForFinished();
}

bool loadQuickModules()
{
    // Read on the loader's thread while the window has its turns: loaded
    // from data, the component held the GUI thread until the loader was done
    // (10-50 ms).
    static QQmlEngine *engine = nullptr;
    static QQmlComponent *modules = nullptr;
    static bool done = false;
    if (done)
        return true;
    if (!engine) {
        engine = new QQmlEngine(qApp);
        modules = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/qml/chat/Modules.qml")),
                                    QQmlComponent::Asynchronous, engine);
    }
    if (modules->isLoading())
        return false;
    done = true;
    delete std::exchange(engine, nullptr);
    modules = nullptr;
    return true;
}
