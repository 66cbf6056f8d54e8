#pragma once
// The New Project chooser: five pictures of the project types; a click sets the type and
// closes the window, which has no other way out.
#include <QDialog>
#include <array>

class QLabel;

class Frm_Nuevo : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Nuevo(QWidget *parent = nullptr);

    std::array<QLabel *, 2> Texto_Boton3{};
    QLabel *Texto_Boton1 = nullptr;      // Texto_Boton1(0)
    std::array<QLabel *, 5> Image2{};     // picture k: project type k + 1
    class QPushButton *OKButton = nullptr;

    // The pointer over picture k (-1: over the window outside the pictures).
    void pointerOver(int k);
    // A click on picture k: the project type k + 1, and the window closes.
    void Image2_Click(int k);
    // How many picture files were loaded so far.
    int picturesLoaded() const { return m_loads; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showPicture(int k, const QString &windowsPath);
    bool m_chosen = false;
    int m_loads = 0;
};
