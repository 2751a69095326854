/*
 * Drives the iCloud sign-in, two-step verification, data-type selection and download pages with
 * QtTest clicks and keystrokes, as a person would, and checks what each page shows, logs and
 * stores. initTestCase binds a scripted iCloud library whose answers depend on the Apple ID or
 * code typed, unless the own-library variable is set. It also starts a loopback HTTP server that
 * answers the reachability check. Each test builds its page or module through showLogin or
 * showModule, answers message boxes with MessageBoxScript and modal dialogs with ModalDriver, and
 * reads results from signal spies, widget state, settings and the shared log file. init and
 * cleanup reset the network, the remembered account and the recorded URLs around every test.
 */
#include "casebackupfolder.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "flowlinklabel.h"
#include "flowsinit.h"
#include "flowstyle.h"
#include "icloudgmailfrm.h"
#include "icloudhelp.h"
#include "icloudpasswordfrm.h"
#include "icloudstartingpage.h"
#include "loginicloudfrm.h"
#include "loopbackhttpserver.h"
#include "messageboxscript.h"
#include "modaldriver.h"
#include "need2stepverifydialog.h"
#include "recoverfromicloud.h"
#include "settingsentry.h"
#include "shots.h"
#include "typeselectionview.h"
#include "vlog.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QtTest>

namespace
{
    // fill types this as every test's password, and tests search the log and every settings key
    // and value for it to show it is never written there.
    const QString kPassword = QStringLiteral("Secret-Pw1");

    // The scripted iCloud library's answers, by Apple ID and by code.
    QJsonObject script()
    {
        // Maps each Apple ID and each verification code to the result the library returns. The
        // data rows name them: 0 success, 10 network, 11 wrong credentials, 12 two-step needed, 99
        // unknown. For codes, 0 is accepted, 15 too many tries and 3 a wrong code. 503 goes with
        // the account whose sign-in finds the service not available.
        return QJsonObject{
            {"loginByAppleId", QJsonObject{{"ok@example.com", 0},
                                           {"net@example.com", 10},
                                           {"wrong@example.com", 11},
                                           {"twostep@example.com", 12},
                                           {"other@example.com", 99},
                                           {"na@example.com", 503}}},
            {"verifyByCode", QJsonObject{{"000000", 0}, {"151515", 15}, {"333333", 3}}},
            {"login", QJsonArray{0}},
            {"verify", QJsonArray{3}},
        };
    }

    // Reads the whole application log from the log directory named by the environment. The log
    // grows across tests, so tests count a line before and after an action, or search for an Apple
    // ID that only one test uses.
    QString logText()
    {
        QFile file(qEnvironmentVariable("QUENROW_LOG_DIR") + "/app.txt");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Gives the first argument of each captured signal as a bool, in emission order; a spy on
    // sigEnabledBackButton across one sign-in yields {false, true}.
    QList<bool> emitted(const QSignalSpy &spy)
    {
        QList<bool> values;
        for (const QList<QVariant> &arguments : spy)
            values << arguments.at(0).toBool();
        return values;
    }

    // Clicks at the centre of the card's visual rect in the list viewport, as a mouse would, so
    // the view's own click handling toggles the card rather than the model being set directly.
    void clickCard(TypeSelectionView *view, int row)
    {
        const QPoint centre = view->listView()->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    int cardState(const TypeSelectionView *view, int row)
    {
        // Reads the check state from the DataItemInfo stored under the display role; callers
        // compare it with Qt::Checked.
        return view->model()->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>().checkState;
    }

    void typeCode(Need2StepVerifyDialog *dialog, const QString &code)
    {
        // Clears each box and types into it the code's character at the same index, aiming at each
        // box directly rather than relying on focus moving on. A code shorter than the box count
        // leaves the later boxes empty.
        const QVector<QLineEdit *> boxes = dialog->digitBoxes();
        for (int index = 0; index < boxes.size(); ++index) {
            boxes.at(index)->clear();
            QTest::keyClicks(boxes.at(index), code.mid(index, 1));
        }
    }

    // The texts of the labels a person sees on the page.
    QStringList visibleTexts(QWidget *page)
    {
        QStringList texts;
        // Only labels that are visible and have text count, so a hidden label carrying the
        // not-available message would not match.
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        return texts;
    }

    QStringList actionsOf(QWidget *widget)
    {
        // Returns an empty list when the widget has no accessible interface or that interface
        // offers no actions, so contains() checks fail instead of dereferencing null.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible && accessible->actionInterface() ? accessible->actionInterface()->actionNames()
                                                           : QStringList();
    }

    // Opened addresses, instead of a browser.
    class UrlRecorder : public QObject
    {
        Q_OBJECT

    public:
        // initTestCase routes the https scheme here through QDesktopServices::setUrlHandler, so
        // each https address the program opens is appended in order; init clears the list.
        QStringList opened;

    public slots:
        void open(const QUrl &url) { opened << url.toString(); }
    };
}

// Holds the shared loopback server, the URL recorder and the widget under test; QtTest runs the
// private slots in order, with init before and cleanup after each one.
class ICloudFlowTest : public QObject
{
    Q_OBJECT

private:
    // Answers the reachability check at /up, and at /slow in one test; its request count shows
    // whether the network was looked at.
    testsupport::LoopbackHttpServer m_server;
    UrlRecorder m_urls;
    // Scoped pointers let showLogin and showModule replace the previous widget, and let cleanup
    // destroy it before the next test.
    QScopedPointer<LoginiCloudFrm> m_login;
    QScopedPointer<RecoverFromiCloud> m_module;

    // The reachability check reads its address from the environment, so switching it here changes
    // what the next sign-in finds.
    void networkUp() { qputenv("QUENROW_REACHABILITY_URL", m_server.url("/up").toUtf8()); }
    // Points the check at a local address that has no reply set, so the check fails, as
    // withTheNetworkDownNothingIsAsked expects.
    void networkDown() { qputenv("QUENROW_REACHABILITY_URL", "http://127.0.0.1:9/down"); }

    LoginiCloudFrm *showLogin()
    {
        // Resetting deletes any earlier page first, so a test that calls this twice keeps only one
        // window.
        m_login.reset(new LoginiCloudFrm);
        m_login->resize(1000, 640);
        m_login->show();
        // A window that is not exposed only warns here; the assertions that follow fail if the
        // page is unusable.
        if (!QTest::qWaitForWindowExposed(m_login.data()))
            qWarning("the sign-in page was not exposed");
        return m_login.data();
    }

    static void fill(LoginiCloudFrm *page, const QString &appleId, const QString &password = kPassword)
    {
        // Both fields are cleared before typing, so a second call in one test replaces the earlier
        // text instead of appending to it.
        page->appleIdFrame()->lineEdit()->clear();
        QTest::keyClicks(page->appleIdFrame()->lineEdit(), appleId);
        page->passwordFrame()->lineEdit()->clear();
        QTest::keyClicks(page->passwordFrame()->lineEdit(), password);
    }

    RecoverFromiCloud *showModule()
    {
        m_module.reset(new RecoverFromiCloud);
        m_module->resize(1240, 700);
        m_module->show();
        if (!QTest::qWaitForWindowExposed(m_module.data()))
            qWarning("the module was not exposed");
        m_module->setInit();
        // The page opens once the service said whether it can work here.
        if (!QTest::qWaitFor([] { return iCloudHelp::instance()->availability() != iCloudHelp::Availability::Unknown; }))
            qWarning("the iCloud service did not say whether it can work here");
        return m_module.data();
    }

    // Signed in with the account that needs nothing more.
    void signIn(RecoverFromiCloud *module)
    {
        fill(module->loginPage(), QStringLiteral("ok@example.com"));
        QTest::mouseClick(module->loginPage()->signInButton(), Qt::LeftButton);
        QCOMPARE(module->stack()->currentIndex(), 1);
    }

private slots:
    void initTestCase()
    {
        // Unless the run binds the program's own library, the scripted library is loaded from the
        // binary directory and fed the script as compact JSON.
        if (!qEnvironmentVariableIsSet("FLOWS_ICLOUD_OWN_LIBRARY")) {
            qputenv("QUENROW_CIRRANE", qgetenv("QUENROW_BIN_DIR") + "/libCirraneScripted.so");
            qputenv("QUENROW_CIRRANE_SCRIPT", QJsonDocument(script()).toJson(QJsonDocument::Compact));
        }
        qputenv("QUENROW_APPLE_RECOVERY_URL", "https://recovery.test/forgot");
        qputenv("QUENROW_APPLE_TWO_FACTOR_URL", "https://recovery.test/two-factor");
        // The help address carries an &, so anUnknownFailureLinksToHelp can check that it appears
        // escaped as &amp; in the message box.
        qputenv("QUENROW_APPLE_SIGNIN_HELP_URL", "https://recovery.test/help?a=1&b=2");
        initWidgetKit();
        initFlows();
        useApplicationStyleSheet();
        vlogInit();
        // Organization and application names fix where a default-constructed QSettings stores, so
        // the tests read and clear the same settings the pages write.
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
        // Raises the global pool to at least four threads; a machine that reports more keeps its
        // own count.
        QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
        QVERIFY(m_server.start());
        m_server.setReply("/up", testsupport::LoopbackHttpServer::Reply::ok("up"));
        // Any https address opened through QDesktopServices now reaches m_urls.open instead of a
        // browser.
        QDesktopServices::setUrlHandler("https", &m_urls, "open");
    }

    void cleanupTestCase()
    {
        // The handler is removed before m_urls and the server go away with the test object.
        QDesktopServices::unsetUrlHandler("https");
        m_server.stop();
    }

    void init()
    {
        // Every test starts with the network reachable, no remembered account and no opened
        // addresses.
        networkUp();
        QSettings().remove(SettingsKey::ICloudAccount);
        m_urls.opened.clear();
    }

    void cleanup()
    {
        // ModalDriver::pending() must be zero after each test; clear() then empties the driver for
        // the next one.
        QCOMPARE(ModalDriver::pending(), 0);
        ModalDriver::clear();
        // The sign-in page and the module are destroyed here, so no window outlives its test.
        m_login.reset();
        m_module.reset();
    }

    void eachSignInResultIsToldOnThePage_data()
    {
        // box is text expected in a message box, error is text on the page's error line, and
        // codeStatus is text shown inside the verification dialog; an empty column means none is
        // expected.
        QTest::addColumn<QString>("appleId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("codeStatus");
        QTest::newRow("0: signed in") << "ok@example.com" << "" << true << "" << "" << "";
        QTest::newRow("10: the network") << "net@example.com" << "" << false
                                         << "Please check your internet connection and try again!" << "" << "";
        QTest::newRow("11: wrong credentials") << "wrong@example.com" << "" << false << ""
                                               << "Your Apple ID or password is incorrect!" << "";
        QTest::newRow("12, then the right code") << "twostep@example.com" << "000000" << true << "" << "" << "";
        QTest::newRow("12, then too many tries") << "twostep@example.com" << "151515" << false << "" << ""
                                                 << "Frequent verification, try later!";
        QTest::newRow("12, then a wrong code") << "twostep@example.com" << "333333" << false << "" << ""
                                               << "Incorrect verification code!";
        QTest::newRow("99: unknown") << "other@example.com" << "" << false << "Login failed due to unknown reasons!"
                                     << "" << "";
    }

    void eachSignInResultIsToldOnThePage()
    {
        QFETCH(QString, appleId);
        QFETCH(QString, code);
        QFETCH(bool, signedIn);
        QFETCH(QString, box);
        QFETCH(QString, error);
        QFETCH(QString, codeStatus);
        LoginiCloudFrm *page = showLogin();
        fill(page, appleId);
        QVERIFY(page->signInButton()->isEnabled());
        QSignalSpy succeeded(page, &LoginiCloudFrm::sigLoginSucceed);
        QSignalSpy back(page, &LoginiCloudFrm::sigEnabledBackButton);
        // A scripted answer is given only when a box is expected.
        MessageBoxScript boxes(box.isEmpty() ? QList<int>() : QList<int>({1}));
        QString shownStatus;
        bool digitsKept = true;
        if (!code.isEmpty()) {
            // ModalDriver runs this when the next Need2StepVerifyDialog opens: the code is typed
            // and Verify is clicked.
            ModalDriver::onNext<Need2StepVerifyDialog>([&](Need2StepVerifyDialog *dialog) {
                typeCode(dialog, code);
                QTest::mouseClick(dialog->verifyButton(), Qt::LeftButton);
                // A dialog still visible after Verify means the code was refused, so its status
                // and the digit boxes are read before closing it.
                if (dialog->isVisible()) {
                    shownStatus = dialog->statusText();
                    // The digits stay for another try; this one gives up.
                    digitsKept = dialog->digitBoxes().last()->text() == code.right(1)
                                 && dialog->verifyButton()->isEnabled();
                    saveShot(dialog, "wrong-code");
                    // Closing from the title bar ends the dialog the way a person giving up would,
                    // so the sign-in ends without success.
                    dialog->done(FDialog::ClosedByTitleBar);
                }
            });
        }
        // The checks below run right after this click, so the whole sign-in, any dialog included,
        // has to finish within it.
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);

        QCOMPARE(succeeded.count(), signedIn ? 1 : 0);
        // Back is off while the library is asked, and on again after.
        QCOMPARE(emitted(back), QList<bool>({false, true}));
        QVERIFY(!page->isBusy());
        QVERIFY(page->appleIdFrame()->isEnabled());
        QVERIFY(page->signInButton()->isEnabled());
        // Whatever the result, both fields keep what was typed and stay usable for another try.
        QCOMPARE(page->appleIdFrame()->text(), appleId);
        QCOMPARE(page->passwordFrame()->text(), kPassword);
        QCOMPARE(boxes.shown().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QVERIFY2(boxes.shown().first().text.contains(box), qPrintable(boxes.shown().first().text));
        if (error.isEmpty())
            QVERIFY(page->errorText().isEmpty());
        else
            QVERIFY2(page->errorText().contains(error), qPrintable(page->errorText()));
        QVERIFY2(shownStatus.contains(codeStatus), qPrintable(shownStatus));
        QVERIFY(digitsKept);
        // The account is stored in user scope only on success; a failing row expects an empty
        // value, because init removed any earlier one.
        QCOMPARE(SettingsEntry::instance()->value(SettingsKey::ICloudAccount, SettingsEntry::UserScope).toString(),
                 signedIn ? appleId : QString());
        if (!error.isEmpty())
            saveShot(page, "error");
    }

    // A library that says so only when asked to sign in: the page says it,
    // and asks for nothing more.
    void notAvailableAtSignInAsksNothingMore()
    {
        RecoverFromiCloud *module = showModule();
        LoginiCloudFrm *page = module->loginPage();
        QVERIFY(page->isAvailableHere());
        fill(page, QStringLiteral("na@example.com"));
        QSignalSpy back(page, &LoginiCloudFrm::sigEnabledBackButton);
        MessageBoxScript boxes({});
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QCOMPARE(emitted(back), QList<bool>({false, true}));
        QVERIFY(!page->isAvailableHere());
        QVERIFY(!page->isBusy());
        QVERIFY(visibleTexts(page).contains("iCloud is not available on this platform."));
        // The Apple ID and password fields and the sign-in button are hidden, so nothing more can
        // be asked of the person.
        for (QWidget *asked : {static_cast<QWidget *>(page->appleIdFrame()), static_cast<QWidget *>(page->passwordFrame()),
                               static_cast<QWidget *>(page->signInButton())})
            QVERIFY(!asked->isVisible());
        // Back still works, so the person can leave the module.
        QVERIFY(module->backButton()->isEnabled());
    }

    void anUnknownFailureLinksToHelp()
    {
        LoginiCloudFrm *page = showLogin();
        fill(page, QStringLiteral("other@example.com"));
        MessageBoxScript boxes({1});
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        // The & in the help address set in initTestCase must be escaped as &amp; inside the href
        // of the rich-text message.
        QVERIFY2(boxes.shown().first().text.contains("href=\"https://recovery.test/help?a=1&amp;b=2\""),
                 qPrintable(boxes.shown().first().text));
        QCOMPARE(boxes.shown().first().buttons, QStringList({"OK"}));
    }

    void theNextTryClearsTheErrorLine()
    {
        LoginiCloudFrm *page = showLogin();
        fill(page, QStringLiteral("wrong@example.com"));
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QVERIFY(!page->errorText().isEmpty());
        fill(page, QStringLiteral("ok@example.com"));
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QVERIFY(page->errorText().isEmpty());
    }

    void withTheNetworkDownNothingIsAsked()
    {
        // With the check failing, the page shows the network box before the library is reached:
        // Back is never toggled and no Login line for this Apple ID is logged.
        networkDown();
        LoginiCloudFrm *page = showLogin();
        fill(page, QStringLiteral("down@example.com"));
        QSignalSpy back(page, &LoginiCloudFrm::sigEnabledBackButton);
        QSignalSpy succeeded(page, &LoginiCloudFrm::sigLoginSucceed);
        MessageBoxScript boxes({1});
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text, QStringLiteral("Please check your internet connection and try again!"));
        QVERIFY(back.isEmpty());
        QCOMPARE(succeeded.count(), 0);
        QVERIFY(!page->isBusy());
        QVERIFY(!logText().contains("[Login] arg1:down@example.com"));
    }

    // Back is still on during the check: the page left meanwhile signs nothing in.
    void leavingDuringTheNetworkCheckSignsNothingIn()
    {
        // The slow reply keeps the reachability check running long enough for the timer below to
        // press Back in the middle of the check.
        m_server.setReply("/slow", testsupport::LoopbackHttpServer::Reply::slow("slowly up", 3, 100));
        qputenv("QUENROW_REACHABILITY_URL", m_server.url("/slow").toUtf8());
        RecoverFromiCloud *module = showModule();
        QSignalSpy left(module, &ModuleBaseFrm::sigBackButtonClicked);
        // The window shows another page when the module asks to go back.
        connect(module, &ModuleBaseFrm::sigBackButtonClicked, module, &QWidget::hide);
        fill(module->loginPage(), QStringLiteral("left@example.com"));
        // Fires 50 ms in, during the sign-in click's wait, while the page is busy and Back is
        // still enabled.
        QTimer::singleShot(50, module, [module] {
            QVERIFY(module->loginPage()->isBusy());
            QVERIFY(module->backButton()->isEnabled());
            QTest::mouseClick(module->backButton(), Qt::LeftButton);
        });
        QTest::mouseClick(module->loginPage()->signInButton(), Qt::LeftButton);
        // Once the check ends the page must not sign in: the stack stays on sign-in, the page is
        // not busy and no Login line for this Apple ID appears.
        QCOMPARE(left.count(), 1);
        QVERIFY(!module->loginPage()->isBusy());
        QCOMPARE(module->stack()->currentIndex(), 0);
        QVERIFY(module->backButton()->isEnabled());
        QVERIFY(!logText().contains("[Login] arg1:left@example.com"));
    }

    void theAccountIsRememberedAfterASuccessOnly()
    {
        LoginiCloudFrm *page = showLogin();
        fill(page, QStringLiteral("ok@example.com"));
        // The first sign-in succeeds and stores the account; the failing one after it must neither
        // replace nor clear it.
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        fill(page, QStringLiteral("wrong@example.com"));
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        // A new start of the program reads it.
        LoginiCloudFrm later;
        // A fresh page reads the stored account but never a stored password.
        QCOMPARE(later.account(), QStringLiteral("ok@example.com"));
        QVERIFY(later.passwordFrame()->text().isEmpty());
    }

    void thePasswordIsNeverLogged()
    {
        LoginiCloudFrm *page = showLogin();
        fill(page, QStringLiteral("ok@example.com"));
        QTest::mouseClick(page->signInButton(), Qt::LeftButton);
        const QString log = logText();
        // The Login line masks the password with asterisks; the checks then search the whole log,
        // and every settings key and value, for the real password.
        QVERIFY(log.contains("[Login] arg1:ok@example.com arg2:********"));
        QVERIFY(!log.contains(kPassword));
        QVERIFY(!QSettings().allKeys().join(' ').contains(kPassword));
        for (const QString &key : QSettings().allKeys())
            QVERIFY(!QSettings().value(key).toString().contains(kPassword));
    }

    void theFieldsAdmitWhatTheyShould()
    {
        LoginiCloudFrm *page = showLogin();
        QLineEdit *appleId = page->appleIdFrame()->lineEdit();
        // The Apple ID field refuses spaces and the signs ! and #, while the letters, digits, dot,
        // plus, at sign and hyphen in the address below all pass.
        QTest::keyClicks(appleId, "  ");
        QVERIFY(appleId->text().isEmpty());
        QTest::keyClicks(appleId, "!#");
        QVERIFY(appleId->text().isEmpty());
        QTest::keyClicks(appleId, "first.last+tag@mail-host.example.org");
        QCOMPARE(appleId->text(), QStringLiteral("first.last+tag@mail-host.example.org"));
        // An Apple ID alone does not enable sign-in; a password of any content does, and emptying
        // the password disables sign-in again.
        QVERIFY(!page->signInButton()->isEnabled());
        // Any password can be typed, spaces and signs too.
        QLineEdit *password = page->passwordFrame()->lineEdit();
        QTest::keyClicks(password, "a b!");
        QCOMPARE(password->text(), QStringLiteral("a b!"));
        QVERIFY(page->signInButton()->isEnabled());
        password->clear();
        QVERIFY(!page->signInButton()->isEnabled());
        QCOMPARE(appleId->accessibleName(), QStringLiteral("Apple ID"));
        QCOMPARE(password->accessibleName(), QStringLiteral("Password"));
        QCOMPARE(appleId->placeholderText(), QStringLiteral("Apple ID"));
    }

    void theEyeShowsAndHidesThePassword()
    {
        LoginiCloudFrm *page = showLogin();
        QPushButton *eye = page->passwordFrame()->viewButton();
        QLineEdit *password = page->passwordFrame()->lineEdit();
        QCOMPARE(eye->accessibleName(), QStringLiteral("Show password"));
        // The icon is compared as a 22 by 22 image: it must change when the password is shown and
        // come back to the same image when the password is hidden again.
        const QImage hidden = eye->icon().pixmap(22, 22).toImage();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QVERIFY(eye->icon().pixmap(22, 22).toImage() != hidden);
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(eye->icon().pixmap(22, 22).toImage(), hidden);
    }

    void theForgottenPasswordLinkWorksFromTheKeyboard()
    {
        LoginiCloudFrm *page = showLogin();
        FlowLinkLabel *link = page->forgotLink();
        QCOMPARE(link->accessibleName(), QStringLiteral("Forgot Apple ID or Password?"));
        QCOMPARE(QAccessible::queryAccessibleInterface(link)->role(), QAccessible::Link);
        QVERIFY(actionsOf(link).contains(QAccessibleActionInterface::pressAction()));
        link->setFocus();
        // Space on the focused link must open the forgot address, which reaches UrlRecorder rather
        // than a browser.
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(m_urls.opened, QStringList({"https://recovery.test/forgot"}));
        saveShot(page, "sign-in");
    }

    void typingACodeMovesFromBoxToBox()
    {
        Need2StepVerifyDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QVector<QLineEdit *> boxes = dialog.digitBoxes();
        // Each box is named for assistive tools, from Digit 1 to Digit 6.
        for (int index = 0; index < boxes.size(); ++index)
            QCOMPARE(boxes.at(index)->accessibleName(), QStringLiteral("Digit %1").arg(index + 1));
        boxes.first()->setFocus();
        // Each of the six boxes takes one digit and passes focus to the next, and Verify stays
        // disabled until all six hold a digit.
        for (int index = 0; index < 6; ++index) {
            QVERIFY(!dialog.verifyButton()->isEnabled());
            QCOMPARE(QApplication::focusWidget(), boxes.at(index));
            // A letter is refused; the digit is taken.
            QTest::keyClicks(boxes.at(index), "x");
            QVERIFY(boxes.at(index)->text().isEmpty());
            QTest::keyClicks(boxes.at(index), QString::number(index + 1));
            QCOMPARE(boxes.at(index)->text(), QString::number(index + 1));
        }
        QVERIFY(dialog.verifyButton()->isEnabled());
        // A second digit does not fit in a box.
        QTest::keyClicks(boxes.last(), "9");
        QCOMPARE(boxes.last()->text(), QStringLiteral("6"));
        saveShot(&dialog, "code");
    }

    void backspaceInAnEmptyBoxGoesBackWithoutDeleting()
    {
        Need2StepVerifyDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QVector<QLineEdit *> boxes = dialog.digitBoxes();
        boxes.first()->setFocus();
        // Typing goes to whichever widget has focus, so the three digits land in boxes 0, 1 and 2
        // only if focus advances after each; focus then sits on the empty box 3.
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QCOMPARE(QApplication::focusWidget(), boxes.at(3));
        // Backspace in the empty box 3 moves focus to box 2 and leaves its 3 in place.
        QTest::keyClick(boxes.at(3), Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), boxes.at(2));
        QCOMPARE(boxes.at(2)->text(), QStringLiteral("3"));
        // Box 1 has no step back.
        boxes.first()->setFocus();
        boxes.first()->clear();
        QTest::keyClick(boxes.first(), Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), boxes.first());
    }

    void aNewCodeWaitsThirtySeconds()
    {
        Need2StepVerifyDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        FlowLinkLabel *resend = dialog.resendLink();
        QCOMPARE(resend->accessibleName(), QStringLiteral("Resend a code"));
        QVERIFY(actionsOf(resend).contains(QAccessibleActionInterface::pressAction()));
        // The log is shared, so the count taken before the clicks is the baseline.
        const int before = logText().count("[anycRequestSecurityCode] arg:0");
        // The second click lands on a link that is already counting down, so only one request is
        // logged.
        QTest::mouseClick(resend, Qt::LeftButton);
        QTest::mouseClick(resend, Qt::LeftButton);
        QCOMPARE(logText().count("[anycRequestSecurityCode] arg:0"), before + 1);
        QVERIFY(!resend->isEnabled());
        QVERIFY(resend->text().contains("Resend a code(30s)"));
        QVERIFY(resend->text().contains("#666666"));
        // The other link keeps its own time.
        QVERIFY(dialog.smsLink()->isEnabled());
        QVERIFY(dialog.isResendCounting());

        // resendTick is called directly instead of waiting. Traced: the label reads 30s at the
        // start and still after the first tick, reads 1s after the thirtieth tick, and the
        // thirty-first tick ends the count and enables the link.
        dialog.resendTick();
        QVERIFY(resend->text().contains("(30s)"));
        for (int tick = 2; tick <= 30; ++tick)
            dialog.resendTick();
        QVERIFY(resend->text().contains("(1s)"));
        QVERIFY(!resend->isEnabled());
        dialog.resendTick();
        QVERIFY(resend->isEnabled());
        QVERIFY(!dialog.isResendCounting());
        // Once enabled, the label switches to the other colour and drops the seconds suffix.
        QVERIFY(resend->text().contains("#558AF8"));
        QVERIFY(!resend->text().contains("s)"));
        // Press from the keyboard asks again.
        resend->setFocus();
        QTest::keyClick(resend, Qt::Key_Return);
        QCOMPARE(logText().count("[anycRequestSecurityCode] arg:0"), before + 2);
    }

    void theVerificationSaysWhetherATextMessageWasAsked_data()
    {
        QTest::addColumn<bool>("sms");
        QTest::newRow("trusted devices") << false;
        QTest::newRow("text message") << true;
    }

    void theVerificationSaysWhetherATextMessageWasAsked()
    {
        QFETCH(bool, sms);
        Need2StepVerifyDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Clicking the SMS link marks the verification as a text-message one; the log's second
        // argument is then 1, and 0 otherwise.
        if (sms)
            QTest::mouseClick(dialog.smsLink(), Qt::LeftButton);
        QCOMPARE(dialog.smsRequested(), sms);
        // 333333 is the scripted wrong code, so the dialog stays open and shows its status line.
        typeCode(&dialog, QStringLiteral("333333"));
        QTest::mouseClick(dialog.verifyButton(), Qt::LeftButton);
        QVERIFY(logText().contains(QStringLiteral("[VerifySecurityCode] arg1:333333 arg2:%1").arg(sms ? 1 : 0)));
        QVERIFY(dialog.statusText().contains("Incorrect verification code!"));
    }

    void theDataTypesStartAllChecked()
    {
        iCloudStartingPage page;
        QCOMPARE(page.selectAllBox()->checkState(), Qt::Checked);
        QVERIFY(page.hasSelection());
        // All six categories start selected, in the order of the view's cards.
        QCOMPARE(page.selectedCategories(), QVector<int>({16, 32, 1, 512, 2048, 4096}));
        QCOMPARE(page.selectAllBox()->accessibleName(), QStringLiteral("Select ALL"));
    }

    void theDataTypesFollowTheirBoxes_data()
    {
        // steps is a comma-separated list: X clicks Select ALL and cN clicks card row N. announced
        // is the first argument of each sigSelectState in order, true while any type remains
        // selected.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("selectAll");
        QTest::addColumn<QVector<int>>("chosen");
        QTest::addColumn<QList<bool>>("announced");
        QTest::newRow("one unchecked") << "c0" << int(Qt::PartiallyChecked) << QVector<int>{32, 1, 512, 2048, 4096}
                                       << QList<bool>{true};
        QTest::newRow("all six one by one") << "c0,c1,c2,c3,c4,c5" << int(Qt::Unchecked) << QVector<int>{}
                                            << QList<bool>{true, true, true, true, true, false};
        QTest::newRow("Contacts and Notes unchecked") << "c2,c3" << int(Qt::PartiallyChecked)
                                                      << QVector<int>{16, 32, 2048, 4096} << QList<bool>{true, true};
        QTest::newRow("Select ALL when checked") << "X" << int(Qt::Unchecked) << QVector<int>{} << QList<bool>{false};
        QTest::newRow("Select ALL twice") << "X,X" << int(Qt::Checked) << QVector<int>{16, 32, 1, 512, 2048, 4096}
                                          << QList<bool>{false, true};
        // Traced: c5 unchecks the last card, leaving a partial state and announcing true; X on a
        // partial box checks all six and announces true again.
        QTest::newRow("Select ALL when partial") << "c5,X" << int(Qt::Checked)
                                                 << QVector<int>{16, 32, 1, 512, 2048, 4096}
                                                 << QList<bool>{true, true};
        // X unchecks all six and announces false; card 4 alone comes back, giving category 2048
        // and a partial box.
        QTest::newRow("one back after all were off") << "X,c4" << int(Qt::PartiallyChecked) << QVector<int>{2048}
                                                     << QList<bool>{false, true};
    }

    void theDataTypesFollowTheirBoxes()
    {
        QFETCH(QString, steps);
        QFETCH(int, selectAll);
        QFETCH(QVector<int>, chosen);
        QFETCH(QList<bool>, announced);
        iCloudStartingPage page;
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy states(&page, &iCloudStartingPage::sigSelectState);
        for (const QString &step : steps.split(',')) {
            if (step == "X")
                QTest::mouseClick(page.selectAllBox(), Qt::LeftButton);
            else
                clickCard(page.view(), step.mid(1).toInt());
        }
        QCOMPARE(int(page.selectAllBox()->checkState()), selectAll);
        QCOMPARE(page.selectedCategories(), chosen);
        QCOMPARE(emitted(states), announced);
        // The cards' own states must agree with the category list, with as many checked cards as
        // chosen categories.
        int checked = 0;
        for (int row = 0; row < 6; ++row)
            checked += cardState(page.view(), row) == Qt::Checked ? 1 : 0;
        QCOMPARE(checked, chosen.size());
    }

    // Assistive tools toggle "Select ALL" as a click does.
    void selectAllTogglesFromAssistiveTools()
    {
        iCloudStartingPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy states(&page, &iCloudStartingPage::sigSelectState);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(page.selectAllBox());
        QVERIFY(box->actionInterface());
        // The toggle action from the accessibility interface must act as a click: with every type
        // checked, it clears them all and announces this once.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // QTRY_COMPARE lets the signal arrive through the event loop after the action returns.
        QTRY_COMPARE(states.count(), 1);
        QCOMPARE(page.selectedCategories(), QVector<int>());
    }

    void signingInShowsTheDataTypesWithTheAccount()
    {
        RecoverFromiCloud *module = showModule();
        // Before sign-in the module shows the sign-in page, with neither the Download button nor
        // the account label.
        QCOMPARE(module->stack()->currentIndex(), 0);
        QVERIFY(!module->downloadButton()->isVisible());
        QVERIFY(!module->accountLabel()->isVisible());
        signIn(module);
        QVERIFY(module->downloadButton()->isVisible());
        QVERIFY(module->downloadButton()->isEnabled());
        QCOMPARE(module->downloadButton()->text(), QStringLiteral("Download"));
        QVERIFY(module->accountLabel()->isVisible());
        // The label holds the Apple ID followed by a link, and assistive tools name it (Sign out).
        QVERIFY(module->accountLabel()->text().startsWith("ok@example.com<a "));
        QCOMPARE(module->accountLabel()->accessibleName(), QStringLiteral("(Sign out)"));
        QVERIFY(actionsOf(module->accountLabel()).contains(QAccessibleActionInterface::pressAction()));
        saveShot(module, "data-types");
        // The way back starts at the sign-in page.
        module->setInit();
        QCOMPARE(module->stack()->currentIndex(), 0);
        QVERIFY(!module->downloadButton()->isVisible());
    }

    void theAccountIsPlainTextInItsLabel()
    {
        // A stored account that holds markup must appear escaped in the rich-text label, not as
        // bold text.
        QSettings().setValue(SettingsKey::ICloudAccount, "<b>bold</b>@example.com");
        RecoverFromiCloud *module = showModule();
        // Showing the data types page directly, without signing in, is enough to fill the label
        // from the stored account.
        module->stack()->setCurrentIndex(1);
        QVERIFY2(module->accountLabel()->text().startsWith("&lt;b&gt;bold&lt;/b&gt;@example.com<a "),
                 qPrintable(module->accountLabel()->text()));
    }

    void backOnTheDataTypesAsksFirst_data()
    {
        // answer is the scripted button: 1 is Return, 2 is Cancel and 0 is the box being closed.
        // Only Return goes back to page 0 and logs one ClearLoginInfo.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("page");
        QTest::newRow("Return") << 1 << 0;
        QTest::newRow("Cancel") << 2 << 1;
        QTest::newRow("closed") << 0 << 1;
    }

    void backOnTheDataTypesAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, page);
        RecoverFromiCloud *module = showModule();
        signIn(module);
        QSignalSpy left(module, &ModuleBaseFrm::sigBackButtonClicked);
        const int cleared = logText().count("ClearLoginInfo");
        MessageBoxScript boxes({answer});
        QTest::mouseClick(module->backButton(), Qt::LeftButton);
        QCOMPARE(boxes.shown().first().text,
                 QStringLiteral("Are you sure you want to return? You will need to re-sign into iCloud after returning."));
        QCOMPARE(boxes.shown().first().buttons, QStringList({"Return", "Cancel"}));
        QCOMPARE(module->stack()->currentIndex(), page);
        QCOMPARE(logText().count("ClearLoginInfo"), cleared + (page == 0 ? 1 : 0));
        // Back on the data types page never leaves the module; at most it returns to the sign-in
        // page.
        QCOMPARE(left.count(), 0);
    }

    void backOnTheSignInLeavesTheModule()
    {
        RecoverFromiCloud *module = showModule();
        fill(module->loginPage(), QStringLiteral("wrong@example.com"));
        QTest::mouseClick(module->loginPage()->signInButton(), Qt::LeftButton);
        QVERIFY(!module->loginPage()->errorText().isEmpty());
        QSignalSpy left(module, &ModuleBaseFrm::sigBackButtonClicked);
        // On the sign-in page Back leaves the module at once and clears the error line left by the
        // failed try.
        QTest::mouseClick(module->backButton(), Qt::LeftButton);
        QCOMPARE(left.count(), 1);
        QVERIFY(module->loginPage()->errorText().isEmpty());
    }

    void signingOutAsksNothing()
    {
        RecoverFromiCloud *module = showModule();
        signIn(module);
        const int cleared = logText().count("ClearLoginInfo");
        module->accountLabel()->setFocus();
        // Return on the focused account label signs out at once, with no message box: back to page
        // 0, one ClearLoginInfo logged and Download hidden.
        QTest::keyClick(module->accountLabel(), Qt::Key_Return);
        QCOMPARE(module->stack()->currentIndex(), 0);
        QCOMPARE(logText().count("ClearLoginInfo"), cleared + 1);
        QVERIFY(!module->downloadButton()->isVisible());
    }

    // The download's backup folder is made for the person alone, whatever
    // the umask, the download's own by the pull. Where the data root keeps
    // no modes (flows_icloud_stick puts it on a stand-in for a FAT stick)
    // the person's data folder holds it, and the stick keeps nothing.
    void downloadNamesAFreshFolder()
    {
        const CaseBackupFolder folders;
        // root is the folder that the backup folder is expected to sit in for this case.
        const QString &root = folders.holder;
        RecoverFromiCloud *module = showModule();
        signIn(module);
        // Unchecking rows 2 and 3 leaves categories 16, 32, 2048 and 4096, which the scan
        // receives.
        clickCard(module->typePage()->view(), 2);
        clickCard(module->typePage()->view(), 3);
        QSignalSpy handedOn(module, &ModuleBaseFrm::sigJumptoScanDataView);
        // Seconds taken just before and just after the click bound the timestamp in the folder
        // name.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QTest::mouseClick(module->downloadButton(), Qt::LeftButton);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(handedOn.count(), 1);
        const QString folder = handedOn.first().first().toString();
        QVERIFY2(folder.startsWith(root + "/VXBackup_"), qPrintable(folder));
        // 0700 gives the owner alone read, write and enter permission.
        QCOMPARE(CaseBackupFolder::modeOf(root), 0700);
        if (folders.onStick)
            QVERIFY(!QFileInfo::exists(folders.dataRootFolder));
        // "/VXBackup_" is ten characters, so the text after root's length plus ten is the seconds
        // since the epoch.
        const qint64 seconds = folder.mid(root.size() + 10).toLongLong();
        QVERIFY(seconds >= before && seconds <= after);
        // The pull makes it.
        QVERIFY(!QFileInfo::exists(folder));
        const QStringList cleanup = SettingsEntry::instance()->cleanupPaths();
        // The data root and the folder are both listed for cleanup, with the folder after the
        // root.
        QVERIFY(cleanup.indexOf(root) >= 0);
        QVERIFY(cleanup.lastIndexOf(folder) > cleanup.lastIndexOf(root));
        QCOMPARE(DeviceParser::instance()->scanCategories(0), QVector<int>({16, 32, 2048, 4096}));
        // The module itself stays on the data types page, and sigJumptoScanDataView carries the
        // folder onward.
        QCOMPARE(module->stack()->currentIndex(), 1);
    }

    void downloadFollowsTheChoice()
    {
        RecoverFromiCloud *module = showModule();
        signIn(module);
        // All types start checked, so this click clears them all and Download turns off.
        QTest::mouseClick(module->typePage()->selectAllBox(), Qt::LeftButton);
        QVERIFY(!module->downloadButton()->isEnabled());
        // Shown again, the page's state decides.
        module->stack()->setCurrentIndex(0);
        module->stack()->setCurrentIndex(1);
        QVERIFY(!module->downloadButton()->isEnabled());
        clickCard(module->typePage()->view(), 0);
        QVERIFY(module->downloadButton()->isEnabled());
    }

    // Run alone, by the CTest entry that binds the program's own library.
    // Whatever the network, it is not asked: the answer comes at once.
    void theProgramsOwnLibrarySaysItIsNotAvailable_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("offline") << false;
        QTest::newRow("online") << true;
    }

    // It says so when the page shows, before anything is asked: no Apple
    // ID, no password, no sign-in, no look at the network.
    void theProgramsOwnLibrarySaysItIsNotAvailable()
    {
        // Skipped when the scripted library is bound, which initTestCase does unless this variable
        // is set.
        if (!qEnvironmentVariableIsSet("FLOWS_ICLOUD_OWN_LIBRARY"))
            QSKIP("the scripted library is bound in this run");
        QFETCH(bool, online);
        if (online)
            networkUp();
        else
            networkDown();
        // This is the server's request count before the module opens; it must not grow, which
        // shows the reachability check never ran.
        const int asked = m_server.requests().size();
        MessageBoxScript boxes({});
        RecoverFromiCloud *module = showModule();
        LoginiCloudFrm *page = module->loginPage();
        // QTRY_VERIFY waits for the not-available answer, which may arrive after the page is
        // shown.
        QTRY_VERIFY(!page->isAvailableHere());
        QVERIFY(visibleTexts(page).contains("iCloud is not available on this platform."));
        for (QWidget *asked : {static_cast<QWidget *>(page->appleIdFrame()), static_cast<QWidget *>(page->passwordFrame()),
                               static_cast<QWidget *>(page->signInButton()),
                               static_cast<QWidget *>(page->forgotLink())})
            QVERIFY(!asked->isVisible());
        QVERIFY(!page->isBusy());
        QCOMPARE(module->stack()->currentIndex(), 0);
        QVERIFY(module->backButton()->isEnabled());
        QCOMPARE(m_server.requests().size(), asked);
        QVERIFY(!logText().contains("[Login]"));
        QTest::qWait(50); // laid out again, as a person sees it
        saveShot(module, online ? "not-available" : "not-available-offline");
        // Back leaves as ever.
        QSignalSpy left(module, &ModuleBaseFrm::sigBackButtonClicked);
        QTest::mouseClick(module->backButton(), Qt::LeftButton);
        QCOMPARE(left.count(), 1);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init and
// cleanup around each; the moc include that follows is needed because both Q_OBJECT classes are
// declared in this .cpp file.
QTEST_MAIN(ICloudFlowTest)
#include "icloudflow_test.moc"
