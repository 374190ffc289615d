// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QSvgGenerator>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "frame/files/csv_writer.h"
#include "frame/window/main_window.h"
#include "frame/numbers/numbers.h"
#include "frame/window/qtwindow.h"
#include "frame/files/atomic_file.h"
#include "frame/window/answer_markers.h"
#include "frame/window/chart_legend.h"
#include "frame/window/chart_palette.h"
#include "frame/window/chart_ticks.h"
#include "frame/window/curve_thinning.h"
#include "frame/window/duration_text.h"

namespace calc {
namespace {

// The size of an offscreen chart, in device-independent pixels.
constexpr QSize kRenderSize{1100, 620};

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace

QColor ChartBackground(const QChart& chart) {
    // The themes paint the background with a gradient; its first stop is the colour behind the curves.
    const QBrush brush = chart.backgroundBrush();
    if (const QGradient* gradient = brush.gradient(); gradient != nullptr && !gradient->stops().isEmpty()) {
        return gradient->stops().front().second;
    }
    return brush.color();
}

namespace {

// Axis labels follow the window's separator; no digit grouping, as in the fields.
QLocale LocaleFor(const std::string& separator) {
    QLocale locale = separator == "," ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// More slices than a plot is pixels wide, even on a wide screen.
constexpr std::size_t kDrawnColumns = 1600;

QList<QPointF> ToQt(const ChartCurve& curve, const ChartRange& range, bool logarithmic) {
    std::vector<ChartPoint> drawn = DrawnPoints(curve);
    ChartRange axis = range;
    if (logarithmic) {
        std::erase_if(drawn, [](const ChartPoint& point) { return !(point.x > 0); });  // no place on a log axis
        axis = {std::log10(std::max(range.from, 0.5)), std::log10(std::max(range.to, 1.0))};
    }
    // Thinned where the axis puts them: by decades on a log axis.
    std::vector<ChartPoint> placed = drawn;
    if (logarithmic) {
        for (ChartPoint& point : placed) {
            point.x = std::log10(point.x);
        }
    }
    QList<QPointF> points;
    for (const std::size_t index : PointsToDraw(placed, axis, kDrawnColumns)) {
        points.append({drawn[index].x, drawn[index].y});
    }
    return points;
}

// The value the curve holds at x: the last point at or before it.
const ChartPoint* PointAt(const ChartCurve& curve, double x) {
    const auto after = std::upper_bound(curve.points.begin(), curve.points.end(), x,
                                        [](double value, const ChartPoint& point) { return value < point.x; });
    return after == curve.points.begin() ? nullptr : &*(after - 1);
}

// "time (s): 8100000 (94 days)"
std::string XText(const ChartModel& model, double x) {
    std::string text = model.xTitle + ": " + FormatNumber(x, model.separator);
    const std::string words = model.timeAxis ? DurationInWords(x, model.separator) : std::string();
    return words.empty() ? text : text + " (" + words + ")";
}

QString TooltipText(const ChartModel& model, const ChartCurve& curve, double x) {
    const ChartPoint* point = curve.style == CurveStyle::Lines ? nullptr : PointAt(curve, x);
    if (point == nullptr) {
        return Q(curve.name + "\n" + XText(model, x));
    }
    return Q(curve.name + "\n" + model.yTitle + ": " + FormatNumber(point->y, model.separator) + "\n" +
             XText(model, point->x));
}

// The y range that holds every curve and marker within the x range, with some air.
std::pair<double, double> YRange(const ChartModel& model) {
    double low = 0;
    double high = 0;
    const auto include = [&](double x, double y) {
        if (x >= model.x.from && x <= model.x.to && std::isfinite(y)) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    };
    for (const ChartCurve& curve : model.curves) {
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const ChartPoint& point = curve.points[i];
            include(std::clamp(point.x, model.x.from, model.x.to), point.y);
        }
    }
    for (const ChartMarker& marker : model.markers) {
        include(marker.x, marker.y);
    }
    if (high == low) {
        high = low + 1;
    }
    const double air = (high - low) * 0.05;
    return {low < 0 ? low - air : low, high + air};
}

// Room for this many tick steps across the axis; the chart is seldom narrower.
constexpr int kXTicks = 8;
constexpr int kYTicks = 6;

// Ticks on round values from 0 on, whatever the range; labels with the digits they need.
void SetRoundTicks(QValueAxis& axis, const TickSpacing& spacing) {
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(spacing.interval);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(spacing.decimals));
}

QAbstractAxis* MakeXAxis(const ChartModel& model, bool logarithmic) {
    if (logarithmic) {
        auto* axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setMinorTickCount(8);
        const double from = std::max(model.x.from, 0.5);
        axis->setRange(from, std::max(model.x.to, 1.0));
        // The labels are the powers of ten from `from` on; those below 1 need decimals.
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(std::max(0, -static_cast<int>(std::ceil(std::log10(from))))));
        axis->setTitleText(Q(model.xTitle));
        return axis;
    }
    auto* axis = new QValueAxis;
    axis->setRange(model.x.from, model.x.to);
    const TickSpacing spacing = RoundTickSpacing(model.x.from, model.x.to, kXTicks);
    SetRoundTicks(*axis, spacing);
    std::string title = model.xTitle;
    // Seconds by the million mean little: say what a tick step is in days or years.
    if (const std::string words = model.timeAxis ? DurationInWords(spacing.interval, model.separator) : std::string();
        !words.empty()) {
        title += ", a step of " + FormatNumber(spacing.interval, model.separator) + " s is " + words;
    }
    axis->setTitleText(Q(title));
    return axis;
}

QValueAxis* MakeYAxis(const ChartModel& model) {
    auto* axis = new QValueAxis;
    const auto [low, high] = YRange(model);
    const TickSpacing spacing = RoundTickSpacing(low, high, kYTicks);
    // The range widened to whole steps, as nice numbers would.
    axis->setRange(std::floor(low / spacing.interval) * spacing.interval,
                   std::ceil(high / spacing.interval) * spacing.interval);
    SetRoundTicks(*axis, spacing);
    axis->setTitleText(Q(model.yTitle));
    return axis;
}

template <typename Series>
void Attach(QChart& chart, Series* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Draws the curves, each in its own colour (dashed ones each in their own dash);
// returns what the legend says of them.
std::vector<LegendEntry> AddCurves(QChart& chart, const ChartModel& model, const std::vector<QColor>& colours,
                                   bool logarithmic, QAbstractAxis* x, QAbstractAxis* y) {
    // The tooltips read the exact values, not the drawn ones, long after this returns.
    const auto shared = std::make_shared<const ChartModel>(model);
    std::vector<LegendEntry> legend;
    QLineSeries* below = nullptr;
    std::size_t dashed = 0;
    for (std::size_t index = 0; index < model.curves.size(); ++index) {
        const ChartCurve& curve = model.curves[index];
        auto* line = new QLineSeries;
        line->replace(ToQt(curve, model.x, logarithmic));
        const QString name = Q(curve.name);
        QObject::connect(line, &QXYSeries::hovered, line, [shared, index](const QPointF& point, bool state) {
            if (state) {
                QToolTip::showText(QCursor::pos(), TooltipText(*shared, shared->curves[index], point.x()));
            } else {
                QToolTip::hideText();
            }
        });
        QPen pen(colours[index]);
        pen.setWidthF(2);
        if (curve.style == CurveStyle::Stacked) {
            auto* area = new QAreaSeries(line, below);
            area->setName(name);
            Attach(chart, area, x, y);
            QColor fill = colours[index];
            fill.setAlpha(170);
            area->setBrush(fill);
            pen.setWidthF(1);
            area->setPen(pen);
            below = line;
            legend.push_back({name, pen, fill});
            continue;
        }
        line->setName(name);
        Attach(chart, line, x, y);
        if (curve.dashed) {
            pen.setStyle(DashOf(dashed++));
        }
        line->setPen(pen);
        // A curve of one point (a spread of one damage value) draws no line: show the point.
        line->setPointsVisible(curve.points.size() == 1);
        legend.push_back({name, pen});
    }
    return legend;
}

QChart* BuildChart(const ChartModel& model, bool logarithmic, const QPalette& palette) {
    auto* chart = new QChart;
    chart->setTheme(IsDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(LocaleFor(model.separator));
    chart->setTitle(Q(model.error.empty() ? model.title : model.error).toHtmlEscaped());
    QAbstractAxis* x = MakeXAxis(model, logarithmic);
    QValueAxis* y = MakeYAxis(model);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    std::vector<LegendEntry> legend;
    if (model.error.empty()) {
        const QColor background = ChartBackground(*chart);
        std::vector<QColor> colours;
        for (std::size_t i = 0; i < model.curves.size(); ++i) {
            colours.push_back(SeriesColour(i, background));
        }
        legend = AddCurves(*chart, model, colours, logarithmic, x, y);
        AddAnswerMarkers(*chart, model, colours, x, y);
        for (const std::string& note : model.notes) {
            legend.push_back({Q(note)});
        }
    }
    AttachBottomLegend(*chart, legend);
    return chart;
}

// Draws the chart as it stands in its scene into a PNG or an SVG file. The
// image is made in memory and written by the atomic writer, so a full disk
// fails with the target's name and leaves the old file whole.
std::string SaveChartImage(QChart& chart, const std::string& path, qreal pixelRatio) {
    const QRectF source = chart.sceneBoundingRect();
    const QSize size = source.size().toSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (ChartFileTypeOf(path) == ChartFileType::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(chart.title());
        QPainter painter;
        if (!painter.begin(&svg)) {
            return "cannot write the chart to '" + path + "'";
        }
        chart.scene()->render(&painter, QRectF(QPointF(0, 0), size), source);
        painter.end();
    } else if (ChartFileTypeOf(path) == ChartFileType::Png) {
        QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            chart.scene()->render(&painter, QRectF(QPointF(0, 0), size), source);
        }
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) {
            return "cannot write the chart to '" + path + "': " + writer.errorString().toStdString();
        }
    } else {
        return "a chart file must end in .png or .svg: '" + path + "'";
    }
    try {
        WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return {};
}

std::string SaveText(const std::string& text, const std::string& path) {
    try {
        WriteFileAtomically(path, text);
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return {};
}

// Arrow keys pan, the wheel zooms the time axis; the rubber band zooms too.
class PanningChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const qreal step = chart()->plotArea().width() / 10;
        switch (event->key()) {
            case Qt::Key_Left:
                chart()->scroll(-step, 0);
                return;
            case Qt::Key_Right:
                chart()->scroll(step, 0);
                return;
            case Qt::Key_Plus:
                ZoomAround(chart()->plotArea().center().x(), 0.5);
                return;
            case Qt::Key_Minus:
                ZoomAround(chart()->plotArea().center().x(), 2);
                return;
            default:
                QChartView::keyPressEvent(event);
        }
    }
    void wheelEvent(QWheelEvent* event) override {
        ZoomAround(event->position().x(), event->angleDelta().y() > 0 ? 0.8 : 1.25);
        event->accept();
    }

private:
    void ZoomAround(qreal x, qreal factor) {
        QRectF area = chart()->plotArea();
        const qreal left = x - (x - area.left()) * factor;
        area.setLeft(left);
        area.setWidth(area.width() * factor);
        chart()->zoomIn(area);
    }
};

}  // namespace

std::string RenderChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path) {
    const ChartModel model = BuildChartModel(definition, form, {});
    // The chart lays out its axes and legend only inside a shown view.
    QChartView view(BuildChart(model, false, QApplication::palette()));  // the view owns the chart
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(kRenderSize);
    view.show();
    QApplication::processEvents();
    return SaveChartImage(*view.chart(), path, qApp->devicePixelRatio());
}

void DefinedChartProvider::Show(CalculatorMainWindow& window) const {
    auto* chart = window.findChild<ChartWindow*>();
    if (chart == nullptr) {
        chart = new ChartWindow(window, definition_);
    }
    chart->show();
    chart->raise();
    chart->activateWindow();
}

std::string DefinedChartProvider::Render(const TForm& form, const std::string& path) const {
    return RenderChartFile(definition_, form, path);
}

ChartWindow::ChartWindow(CalculatorMainWindow& owner, const ChartDefinition& definition)
    : QWidget(&owner, Qt::Window), owner_(owner), definition_(definition), resample_(new QTimer(this)) {
    setWindowTitle(Q(definition_.windowTitle));
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_ = new PanningChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setRubberBand(QChartView::HorizontalRubberBand);
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setAccessibleName(tr("Chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildToolBar();
    layout->addWidget(findChild<QToolBar*>());
    layout->addWidget(view_, 1);

    resample_->setSingleShot(true);
    resample_->setInterval(60);
    connect(resample_, &QTimer::timeout, this, &ChartWindow::Rebuild);
    // A new calculation draws the new battle at its default range.
    connect(&owner_, &CalculatorMainWindow::Calculated, this, [this] {
        request_.x.reset();
        Rebuild();
    });
    // New texts (Open, Paste row, Reset, typing, Undo) draw the unit they describe,
    // once the user pauses, so the chart never shows the previous one.
    connect(&owner_, &CalculatorMainWindow::FieldsChanged, this, [this] {
        request_.x.reset();
        resample_->start();
    });

    // Beside the calculator, inside the screen.
    const QRect screen = owner.screen()->availableGeometry();
    // At a high scale factor the preferred size may not fit: the axes must stay on screen.
    resize(QSize(820, 560).boundedTo(screen.size() - QSize(16, 48)));
    QPoint place = owner.frameGeometry().topRight() + QPoint(8, 0);
    place.setX(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - width())));
    place.setY(std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - height())));
    move(place);
    Rebuild();
}

void ChartWindow::BuildToolBar() {
    auto* bar = new QToolBar(this);
    bar->addAction(tr("Export PNG..."), this, [this] { ExportWithDialog(tr("PNG image (*.png)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    bar->addAction(tr("Export SVG..."), this, [this] { ExportWithDialog(tr("SVG image (*.svg)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    bar->addAction(tr("Export CSV..."), this, [this] { ExportWithDialog(tr("CSV data (*.csv)")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    bar->addSeparator();
    if (definition_.offersLogarithmicX) {
        QAction* log = bar->addAction(tr("Logarithmic time"));
        log->setObjectName(QStringLiteral("LogarithmicAction"));
        log->setCheckable(true);
        log->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        connect(log, &QAction::toggled, this, [this](bool on) {
            request_.logarithmic = on;
            Rebuild();
        });
    }
    if (!definition_.alternateView.empty()) {
        QAction* alternate = bar->addAction(Q(definition_.alternateView));
        alternate->setObjectName(QStringLiteral("AlternateViewAction"));
        alternate->setCheckable(true);
        alternate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(alternate, &QAction::toggled, this, [this](bool on) {
            request_.alternate = on;
            Rebuild();
        });
    }
    QAction* reset = bar->addAction(tr("Reset zoom"), this, [this] {
        request_.x.reset();
        Rebuild();
    });
    reset->setShortcut(QKeySequence(Qt::Key_Home));
    for (QAction* action : bar->actions()) {
        if (!action->shortcut().isEmpty()) {
            action->setToolTip(tr("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        }
        // Tool buttons take no focus by default: the keyboard could not reach them.
        if (QWidget* button = bar->widgetForAction(action)) {
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
    reset->setToolTip(tr("Back to the default range (Home). Drag to zoom, arrow keys or wheel to move and zoom."));
    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void ChartWindow::Redraw(const ChartRequest& request) {
    request_ = request;
    Rebuild();
}

void ChartWindow::Rebuild() {
    building_ = true;
    model_ = BuildChartModel(definition_, owner_.Form(), request_);
    QChart* chart = BuildChart(model_, request_.logarithmic, palette());
    const auto axes = chart->axes(Qt::Horizontal);
    if (!axes.isEmpty()) {
        // Zoom and pan move the axis; the curves are then sampled again for the new range.
        if (auto* linear = qobject_cast<QValueAxis*>(axes.front())) {
            connect(linear, &QValueAxis::rangeChanged, this, &ChartWindow::RangeChanged);
        } else if (auto* logarithmic = qobject_cast<QLogValueAxis*>(axes.front())) {
            connect(logarithmic, &QLogValueAxis::rangeChanged, this, &ChartWindow::RangeChanged);
        }
    }
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    building_ = false;
}

void ChartWindow::RangeChanged(double from, double to) {
    if (building_) {
        return;
    }
    request_.x = ChartRange{from, to};
    resample_->start();
}

std::string ChartWindow::Export(const std::string& path) const {
    if (ChartFileTypeOf(path) == ChartFileType::Csv) {
        return SaveText(ChartCsv(model_), path);
    }
    return SaveChartImage(*view_->chart(), path, devicePixelRatioF());
}

// Proposes the input set's name, or the program's, beside the input set file.
void ChartWindow::ExportWithDialog(const QString& filter) {
    const QString suffix = filter.section("*", 1).chopped(1);  // ".png" of "PNG image (*.png)"
    const QFileInfo document(owner_.FilePath());
    const QString stem = owner_.FilePath().isEmpty() ? Q(owner_.GetProgram().executable) : document.completeBaseName();
    const QString suggested =
        (owner_.FilePath().isEmpty() ? QString() : document.absolutePath() + '/') + stem + "-chart" + suffix;
    QString path = owner_.Prompts().savePath(this, tr("Export chart"), filter, suggested);
    if (path.isEmpty()) {
        return;
    }
    // The file dialog asked about the name it returned, not about one with the ending added here.
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
        if (QFileInfo::exists(path) && !owner_.Prompts().replaceFile(this, path)) {
            return;
        }
    }
    const std::string error = Export(QFile::encodeName(path).toStdString());
    if (!error.empty()) {
        owner_.ShowError(Q(error));
    }
}

void ChartWindow::changeEvent(QEvent* event) {
    // The desktop switched between light and dark.
    if (event->type() == QEvent::PaletteChange && view_ != nullptr && !building_) {
        Rebuild();
    }
    QWidget::changeEvent(event);
}

}  // namespace calc
