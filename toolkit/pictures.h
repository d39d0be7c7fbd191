#pragma once
// The game's pictures drawn for the screen: every picture comes as a JPEG of its own size ("tu154.jpg") and one
// of twice the pixels ("tu154@2x.jpg"), both decoded with libjpeg (toolkit/jpeg.h). A screen whose device pixel
// ratio is 1 shows the first; a finer screen shows the second with its device pixel ratio set to 2, so it takes
// the same room in the layout.
#include <QLabel>
#include <QPixmap>
#include <QString>

// The scale of picture a screen of this device pixel ratio shows: 1 or 2.
int pictureScaleFor(qreal devicePixelRatio);

// The picture at `path` (the file without ".jpg": ":/pictures/tu154") at scale 1 or 2. A 2x picture that
// cannot be decoded gives the 1x one; a picture that cannot be decoded at all gives a null pixmap. Each
// picture is decoded once and shared by every box that shows it.
QPixmap gamePicture(const QString &path, int scale);

// A picture box: shows one of the game's pictures unscaled from its top-left corner, cut by the box, drawn for
// the screen the box is on. Moving to a screen of another ratio draws it again.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture at `path` (see gamePicture); one that cannot be decoded leaves the box empty.
    void showPicture(const QString &path);
    // Shows the picture that another box shows, sharing its pixels on a screen of the same ratio.
    void showPictureOf(const PictureBox *other);
    // The picture shown, as given to showPicture; empty when none was.
    QString picturePath() const { return m_path; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Takes the picture's 1x or 2x pixels for the box's screen, unless it shows them already.
    void drawForScreen();

    QString m_path;
    int m_scale = 0; // the scale last taken for the box's screen; 0: none yet
};

// The device pixel ratio a widget is drawn at: its window's, or the primary screen's while the window has
// never been shown (every screen opens centred on the primary screen).
qreal screenPixelRatio(const QWidget *widget);

// Whether an event may have changed the device pixel ratio a widget is drawn at: showing it, or its window
// moving to another screen or that screen changing its ratio.
bool mayChangePixelRatio(const QEvent *event);
