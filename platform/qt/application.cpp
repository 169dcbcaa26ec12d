// Start-up: the application object, the embedded fonts, the look of the
// widgets and the message box that shows errors.
#include "platform/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <iostream>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/qt_bridge.h"

// Resources of a static library must be registered by hand; outside any
// namespace, as Q_INIT_RESOURCE requires.
static void RegisterFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace plat {

namespace {

void LoadEmbeddedFonts() {
    RegisterFontResources();
    for (const char* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
          ":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            std::cerr << "font " << file << " could not be registered\n";
        }
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Wingdings 2"), QStringLiteral("DejaVu Sans"));
}

// Qt's own texts (the edit boxes' context menu) in German, where Qt's
// translations are installed.
void LoadGermanQtTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

// The same look on every desktop: Fusion with the classic button face.
void SetLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::style()->standardPalette();
    const QColor face = detail::ToQColor(detail::kButtonFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
    QApplication::setFont(detail::ToQFont(Font{}));
}

// Errors are shown in a modal box with an OK button, titled with the
// program's name. Without a screen (Qt's offscreen platform) nobody could
// close the box, so the text goes to the error output there.
void ShowErrorBox(const std::string& text) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::cerr << text << std::endl;
        return;
    }
    // Titled with the program's window caption, as the program's own box.
    QWidget* owner = QApplication::activeWindow();
    const QString title = owner ? owner->windowTitle() : QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::Critical, title, detail::ToQString(text), QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (QApplication::instance()) return;
    new QApplication(argc, argv);  // lives as long as the process
    QApplication::setQuitOnLastWindowClosed(true);
    LoadEmbeddedFonts();
    SetLook();
    LoadGermanQtTexts();
    detail::InstallAccessibility();
    SetErrorSink(ShowErrorBox);
}

int RunMessageLoop() {
    return QApplication::exec();
}

}  // namespace plat
