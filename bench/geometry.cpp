// How fast the preview redraws and the main window lays itself out.
//
//   bench_geometry [--benchmark_filter=...]
//
// Targets: a preview redraw (geometry plus the note column, 1000 pixels
// high) within 3 times one blit of a ready image of the same size, and a
// whole resize of the main window within a quarter of a 60 Hz frame. The
// ratios are printed after the runs.
#include "app/frmEuro.h"
#include "money/Drawing.h"
#include "money/PageGeometry.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"
#include "printing/Printer.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kPreviewHeight = 1000;

// An A4 printer with 5 mm margins; nothing is printed.
class SheetPrinter : public platform::Printer {
  public:
    int16_t scaleMode() const override { return mode_; }
    void setScaleMode(int16_t m) override { mode_ = m; }
    int32_t Width() const override { return 11906; }
    int32_t Height() const override { return 16838; }
    float ScaleWidth() const override { return inUnit(200.0f); }
    float ScaleHeight() const override { return inUnit(287.0f); }
    int32_t physicalOffsetX() const override { return 50; }
    int32_t physicalOffsetY() const override { return 50; }
    int16_t copies() const override { return 1; }
    void setCopies(int16_t) override {}
    void setForeColor(const QColor&) override {}
    void printLine(const QString&) override {}
    void line(float, float, float, float) override {}
    void paintPicture(QSvgRenderer&, float, float, float, float) override {}
    void endDoc() override {}
    void killDoc() override {}
    bool documentOpen() const override { return false; }

  private:
    float inUnit(float mm) const { return mode_ == platform::ScaleMillimeters ? mm : mm * 1440.0f / 25.4f; }
    int16_t mode_ = platform::ScaleTwips;
};

money::PageState noteState()
{
    money::PageState s;
    money::fillPrintedSizes(s);
    return s;
}

QSize previewSize()
{
    return {kPreviewHeight * 210 / 297, kPreviewHeight};
}

void BM_PreviewRedraw(benchmark::State& st)
{
    SheetPrinter printer;
    money::PageState state = noteState();
    money::PreviewBox box;
    box.resize(previewSize());
    money::ScaleFactor(printer, state, box);
    state.PreviewScale = box.ScaleHeight() / printer.ScaleHeight();
    money::PaintNotes(box, state, 0, state.PreviewScale); // renders the picture once
    for (auto _ : st) {
        money::ScaleFactor(printer, state, box);
        money::PaintNotes(box, state, 0, state.PreviewScale);
        benchmark::DoNotOptimize(box.image().constBits());
    }
    st.counters["rendered"] = box.renderedPictures();
}
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMicrosecond);

void BM_BlitReadyImage(benchmark::State& st)
{
    QPixmap ready(previewSize());
    ready.fill(Qt::white);
    QImage target(previewSize(), QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter p(&target);
        p.drawPixmap(0, 0, ready);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BlitReadyImage)->Unit(benchmark::kMicrosecond);

// A whole resize of the main window at its design size: the background
// tiles over a full-HD screen, the layout, the geometry and the preview.
void BM_FormResize(benchmark::State& st)
{
    SheetPrinter printer;
    platform::installPrinter(&printer);
    {
        app::frmEuro w;
        w.page = noteState();
        w.screenSizeOverride = QSize(1920, 1080);
        w.resize(696, 512);
        w.Form_Resize();
        for (auto _ : st)
            w.Form_Resize();
    }
    platform::installPrinter(nullptr);
}
BENCHMARK(BM_FormResize)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration, in seconds.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                seconds[r.run_name.function_name] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto& m = reporter.seconds;
    if (m.count("BM_PreviewRedraw") && m.count("BM_BlitReadyImage")) {
        const double ratio = m.at("BM_PreviewRedraw") / m.at("BM_BlitReadyImage");
        std::printf("preview redraw / blit: %.2f (target at most 3)\n", ratio);
    }
    if (m.count("BM_FormResize")) {
        const double frame = 1.0 / 60.0;
        std::printf("resize / 60 Hz frame: %.3f (target at most 0.25)\n", m.at("BM_FormResize") / frame);
    }
    benchmark::Shutdown();
    return 0;
}
