// Small helpers that several tests share: names of objects, dot stores as
// lists, snapshots of the design, and files on disk.
#pragma once

#include "editor/frm_main.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace lorvane::test {

// The object's name, empty for none.
QString nameOf(const QObject* object);

QList<QPointF> dotsOf(const DotStore& store);
// A store holding the dots; dimensioned = false: one never dimensioned, its
// count starting at 0 rather than 1.
DotStore storeOf(const QList<QPointF>& dots, bool dimensioned = true);
// The count and every dot, one line each.
QStringList storeState(const DotStore& store);

// The pixel that a point in twips falls on.
QPoint pixelOf(double x, double y);

// The canvas drawing as it must look: the background with one black pixel per dot.
QImage withDots(QImage background, const QList<QPointF>& dots);

// The editor panel the last selection laid out, and the references it bound.
QStringList panelState(FrmMain& f);

// The pooled canvas objects: Shape1-49, Line1-70, the text labels, Image1-5.
QList<QWidget*> pooledObjects(FrmMain& f);
// The names of the pooled objects not hidden, and of Image6 to lastImage.
QStringList shownObjects(FrmMain& f, int lastImage = 5);
// Every property of the pooled objects but their visibility.
QStringList objectProperties(FrmMain& f);

// The map of values with the changes written over it.
template <typename Map> Map changed(Map values, const Map& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        values[it.key()] = it.value();
    return values;
}

// The whole file, empty if it cannot be read.
QByteArray readAll(const QString& path);
// Fails the test if the file cannot be written whole.
void writeFile(const QString& path, const QByteArray& bytes);

// The picture in the given file format.
QByteArray encoded(const QImage& image, const char* format);
// A picture whose every pixel differs, so a swapped channel or row shows.
QImage sample(int width, int height);

// A GIF of one white pixel whose logical screen, which readers decode whole,
// is width x height.
QByteArray gifWithScreen(quint16 width, quint16 height);

} // namespace lorvane::test
