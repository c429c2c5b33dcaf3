// motlog_pictures DIR: renders the main window with a sample log and the
// program's dialogs to PNG files in DIR, without a screen.
#include <QDir>
#include <QPixmap>

#include "PictureRenderer.h"

int main(int argc, char** argv) { return RenderPictures(argc, argv); }
