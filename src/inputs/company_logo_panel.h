#pragma once
// The import of a company logo into the project-data page's picture boxes.
#include <QString>

class QLabel;

// Loads the chosen picture into the source box, fits it into 142 x 52 pixels in the target
// box, shows the target and writes it as the logo file. Another extension does nothing; a
// picture that cannot be loaded gives one box and changes nothing.
void Reescalar_Pictures(const QString &path, QLabel *original, QLabel *resized);
