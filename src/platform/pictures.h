// Every picture the program shows is painted here at run time, so the program
// carries no image files.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace lorvane::pictures {

enum class ButtonPicture {
    VideoCamera,        // a hand-held video camera (preview button)
    CurvedArrow,        // a curved arrow (leave preview; also "reset font styles")
    Rectangle, Triangle, Circle, DiagonalLine,
    Emblem,             // an emblem (insert picture)
    TextSample,         // a text sample (create text label; also font dialog button)
    EyeWithArrow,       // an eye with an arrow (show path text on screen)
    TextOnArc,          // a text sample on an arc (circular text)
    SlantedText,        // a slanted text sample (triangular text)
    RedCrossWithArrow,  // a red cross with an arrow (delete)
    FolderWithEmblem,   // a folder beside an emblem (load picture)
    NudgeUp, NudgeDown, // small triangles pointing up / down
    Bold, Italic, Underline // a bold B, an italic I, an underlined U
};

QIcon buttonIcon(ButtonPicture picture); // painted for 16, 24 and 32 pixels

// 333x333 canvas grounds (Format_RGB32): a light blue dotted grid on white with
// a grey cross through the centre; the circular and triangular ones add the
// direction marks that their text layouts start from.
QImage canvasGrid();
QImage canvasGridCircular();
QImage canvasGridTriangular();

// 626x26 rulers (Format_RGB32) split into four or three equal parts.
QImage rulerQuarters();
QImage rulerThirds();

QImage pictureHint(); // 182x81: how to load a picture
QImage sealMarker();  // 32x32 concentric rings on a transparent ground

QCursor canvasCursor();    // a large crosshair, hotspot at the centre
QCursor miniatureCursor(); // a small crosshair, hotspot at the centre

} // namespace lorvane::pictures
