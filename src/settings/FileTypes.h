#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// A kind of file the program writes or offers in its file dialogs. Extensions are
// one text, each with its leading point, separated by semicolons (".jpg;.jpeg").
struct FileType {
  QString Name;
  QString Extensions;
  QString MacType;
  QString MacCreator;

  // The type's text form, where a text is wanted: its name.
  QString Text() const { return Name; }
  // The first extension without its point: "jpg".
  QString Ending() const;
  // Glob patterns of the extensions: {"*.jpg", "*.jpeg"}.
  QStringList Patterns() const;
  // One entry of a Qt file-dialog filter: "lvx/binary (*.lvx)".
  QString Filter() const;
};

// Several types offered one after another in one dialog, in the order given.
QString JoinFilters(std::initializer_list<const FileType*> types);

// The settings file type.
namespace FileTypesData {
const FileType& lvx();
}

// The picture types that the palette picture's save dialog offers.
namespace FileTypesImage {
const FileType& Jpeg();
const FileType& Png();
const FileType& ImageGif();
const FileType& ImagePict();
const FileType& ImageXBmp();
// The five joined in the order the palette's save dialog lists them: GIF, PICT,
// PNG, BMP, JPEG.
QString AllFilter();
// The first of them, whose ending a name typed without one takes until the user
// chooses another type.
const FileType& First();
}  // namespace FileTypesImage
