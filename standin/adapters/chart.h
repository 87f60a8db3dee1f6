// Draws line and bar charts.
#pragma once

#include "standin/adapters/pdf_canvas.h"
#include "standin/engine/page.h"

namespace standin {

/// Title, value axis, categories, series and legend, all inside the chart's box. The n-th points of all series share a category.
void DrawChart(PdfCanvas& canvas, const PageChart& chart);

}  // namespace standin
