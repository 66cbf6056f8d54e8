#pragma once
// The launcher's window: language choice, the four panels, the five project-kind pictures
// and the document entries.
#include "launcher/launcher_choices.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

// A picture of the program folder by its Windows-style path (e.g. "\\bmp\\salir.png"), told by
// its first bytes; a null pixmap when it cannot be read.
QPixmap launcherPicture(const QString &windowsPath);

// A label that keeps its clicks to itself and tells when the mouse moves over it.
class LauncherLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LauncherLabel(QWidget *parent = nullptr);
    // A choice the keyboard reaches: it takes the focus (shown lit and framed), Space and
    // Enter click it, the arrows move to the next or previous choice.
    void setKeyboardChoice(bool on);
signals:
    void clicked();
    void hovered();
    void focused();   // the keyboard's focus came in
protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
private:
    bool m_pressed = false;
};

// One of the four rounded panels; a click on its own surface is reported.
class LauncherPanel : public QFrame
{
    Q_OBJECT
public:
    explicit LauncherPanel(QWidget *parent = nullptr);
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
private:
    bool m_pressed = false;
};

// How the window starts programs and opens documents; tests replace these.
// Messages go through Prompts.
struct LauncherServices
{
    Launcher::ProgramStarter starter;
    std::function<bool(const QUrl &)> opener;
};

class Frm_Inicio_NewDesign : public QWidget
{
    Q_OBJECT
public:
    explicit Frm_Inicio_NewDesign(QWidget *parent = nullptr);

    // The launcher's start-up with the command-line arguments after the program's name.
    // The text table must be loaded. Returns the program's exit code.
    static int run(const QStringList &arguments);
    static LauncherServices &services();
    static LauncherServices defaultServices();

    // Hands a file named on the command line to the edition. True when the edition was
    // started with it (the launcher then ends without showing its window).
    bool handOverFileArgument(const QStringList &arguments);

    void PonerMensajes();
    void Centrar_Formulario();

    // Event handlers, reachable by the tests.
    void MyFrame1_Click(int index);
    void Image2_Click(int index);
    void Image2_MouseMove(int index);
    void Lbl_Titulo_Click(int index);
    void Lbl_Titulo_MouseMove(int index);
    void Texto_Boton1_MouseMove(int index);
    void Texto_Boton2_Click(int index);
    void Texto_Boton2_MouseMove(int index);
    void Pb_Info_Click();
    // Opens a document or page; when no program could, says so naming it.
    void openDocument(const QUrl &url);
    // Opens a document of pdf/; a missing one is named in a message.
    void openPdf(const QString &name);
    void Lst_Idioma_Click();
    void Form_MouseMove();

    // Controls, named as their widgets' object names.
    QLabel *titleLine = nullptr;
    QLabel *band = nullptr;
    QLabel *Lbl_Idioma = nullptr;
    QComboBox *Lst_Idioma = nullptr;
    QPushButton *Pb_Salir = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Pix1 = nullptr;
    LauncherPanel *MyFrame1[4] = {};
    LauncherLabel *Pb_Icono[4] = {};
    LauncherLabel *Lbl_Titulo[3] = {};      // titles of panels 0 and 2; index 1 unused
    LauncherLabel *Texto_Boton1[2] = {};
    LauncherLabel *Texto_Boton2[8] = {};
    LauncherLabel *Texto_Boton3[1] = {};
    LauncherLabel *Image2[Launcher::kPictureCount] = {};
    QPushButton *Pb_Info = nullptr;

    QString Modo_Lista_Idioma;
    int Tipo_Proyecto_Elegido = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void showPicture(int index, const QString &fileName);
    void setEntryLook(int index, bool highlighted);
    void reportStartFailure(Launcher::StartResult result, const QString &program);
    // Tells once that eco.ini did not take the language chosen.
    void tellChoiceNotKept(bool kept);

    QString m_pictureTags[Launcher::kPictureCount];
    bool m_choiceLossTold = false;
    std::optional<QCursor> m_handPointer;
};
