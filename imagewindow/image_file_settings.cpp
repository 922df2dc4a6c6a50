/*
 * Holds the starting values of the dialogs' filter entries and the JPEG quality, the filter list,
 * and the step from a save entry to a format.
 */
#include "imagewindow/image_file_settings.h"

int LoadFilterIndex = 2;
int SaveFilterIndex = 2;
int JpegQuality = 100;

const ImageFileFilter kImageFileFilters[kLoadFilterCount] = {
    {"All Files (*.*)", "*.*"},
    {"BMP (*.BMP;*.RLE;*.DIB)", "*.BMP;*.RLE;*.DIB"},
    {"JPEG (*.JPG;*.JPEG;*.JPE)", "*.JPG;*.JPEG;*.JPE"},
    {"CompuServe GIF (*.GIF)", "*.GIF"},
    {"PNG (*.PNG)", "*.PNG"},
    {"TIFF (*.TIF;*.TIFF)", "*.TIF;*.TIFF"},
    {"WMF (*.WMF)", "*.WMF"},
    {"EMF (*.EMF)", "*.EMF"},
    {"ICO (*.ICO)", "*.ICO"},
};

int SaveFormatOfFilter(int filterIndex) {
  if (filterIndex < 1 || filterIndex > kSaveFilterCount) return -1;
  // Entries 1 and 2 both give 0; entries 3 to 6 give 1 to 4.
  return filterIndex == 1 ? 0 : filterIndex - 2;
}
