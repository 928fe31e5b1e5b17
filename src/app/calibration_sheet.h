// The one-page calibration sheet: the company and application record, the
// catch test with its chart, the speed, the application rate, the nozzle
// recommendation, the tank mix and loads, and when it was made. Sections
// that were not entered are left out. One painter routine draws it, so the
// PDF and any picture of it are the same drawing.
#pragma once

#include "core/job.h"

#include <QDateTime>
#include <QPageSize>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace zelk {

class Platform;

// A4, or Letter where the locale measures in US units.
QPageSize::PageSizeId SheetPageSize();

// The sheet of a job into a page rectangle of any painter.
void PaintCalibrationSheet(QPainter& painter, const QRect& page, const Job& job,
                           const QDateTime& made);

// The sheet as the bytes of a one-page PDF; empty when it could not be made.
QByteArray CalibrationSheetPdf(const Job& job, const QDateTime& made, QString& error);

// Asks where to, writes the PDF there, and names the file and the reason
// when it cannot.
void ExportCalibrationSheet(QWidget* parent, Platform& platform, const Job& job);

} // namespace zelk
