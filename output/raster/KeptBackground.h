#pragma once
// What the last batch of a raster surface left on its image, so that a
// batch on the same background writes that background again only where the
// last one drew over it: a key that moves a few lines and texts rewrites
// those, not the whole sheet.
//
// The image is trusted to hold what the last batch left when all of these
// hold, asked before the batch takes the image's pixels:
// - the last batch had a background (a first fill); one without leaves
//   nothing kept;
// - the image's cacheKey() is the one it had just after that batch wrote.
//   Every change of its pixels through QImage or QPainter moves the key on,
//   and a copy, a resize or another image has a key of its own;
// - no painter is open on the image: its writes move no key;
// - the batch now has the same fill (rectangle and colour) and the same
//   grid lines, each in the same place, colour and order;
// - the bands of the background, one row for each band of rows that the
//   same vertical lines cross, take at most kMostBandPixels pixels.
// Otherwise the batch writes its whole background.
//
// Trusted, the batch leaves each row of the fill without horizontal lines
// as it is and writes its operations over it as ever. What it redraws of
// the background, from the bands, within the fill, is what lay under each
// operation of the last batch that no operation held now paints again: the
// steps of a line, the box of a fill or text. An operation is painted again
// by one in the same box that is a fill or text where it was a fill or
// text, or the same line's steps where it was a line. A row with horizontal
// lines that such an operation crosses is written whole; one that none
// crosses is left as it is.

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Surface.h"
#include "raster/BatchBackground.h"
#include "raster/HeldOp.h"

namespace tandem {

class KeptBackground {
  public:
    static constexpr int64_t kMostBandPixels = int64_t{1} << 22;

    // Whether `image` holds what the last batch left and `now` is that
    // batch's background and grid; all but the bands' size.
    bool Trusted(const QImage& image, const BatchBackground& now) const;
    // Readies the mend of a batch that holds `ops` and whose background
    // falls into `bands` bands of rows of an image `width` by `height`;
    // false, and the whole background to be written, where the bands would
    // take more than kMostBandPixels.
    bool Begin(const std::vector<HeldOp>& ops, std::size_t bands, int64_t width, int64_t height);
    // The row of the background of band `band`, for the batch to make.
    QRgb* Band(std::size_t band) { return m_bands.data() + band * m_width; }
    // Row y holds band `band`'s row but where the last batch drew over it.
    void LeaveRow(int64_t y, std::size_t band) {
        m_bandOfRow[static_cast<std::size_t>(y)] = static_cast<int64_t>(band);
    }
    // Whether nothing the last batch drew that is to be mended crosses row y.
    bool RowUntouched(int64_t y) const { return m_rowToMend[static_cast<std::size_t>(y)] == 0; }
    // The background again under what is to be mended, within `fill`, on
    // the rows left, into the rows at `bits`, `stride` bytes apart.
    void Mend(uchar* bits, qsizetype stride, const Rect& fill) const;

    // What a batch wrote: its background and grid and the operations held
    // after them, taken from the batch, which gets them back empty; `key`
    // is the image's cacheKey() just after.
    void Keep(BatchBackground& background, std::vector<HeldOp>& ops, qint64 key);
    // The image is no longer as a batch left it.
    void Forget();

  private:
    // Whether an operation held now paints every pixel `op` painted.
    bool PaintedAgain(const HeldOp& op) const;

    BatchBackground m_background;
    std::vector<HeldOp> m_ops;  // what the last batch drew over it
    std::optional<qint64> m_key;
    // While a batch mends: each band's row, and for each row its band, or
    // -1 for a row outside the fill or with horizontal lines.
    std::vector<QRgb> m_bands;
    std::vector<int64_t> m_bandOfRow;
    std::size_t m_width = 0;
    // The operations held now, by their boxes; those of the last batch to
    // mend under, and by row how many of them cross it.
    std::vector<const HeldOp*> m_byBox;
    std::vector<const HeldOp*> m_toMend;
    std::vector<int64_t> m_rowToMend;
};

}  // namespace tandem
