// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_window.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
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

#include "atomic_file.h"
#include "csv_writer.h"
#include "main_window.h"
#include "numbers.h"
#include "qtwindow.h"

namespace calc {
namespace {

// The size of an offscreen chart, in device-independent pixels.
constexpr QSize kRenderSize{1100, 620};

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Axis labels follow the window's separator; no digit grouping, as in the fields.
QLocale LocaleFor(const std::string& separator) {
    QLocale locale = separator == "," ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QList<QPointF> ToQt(const ChartCurve& curve, bool logarithmic) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.points.size() * 2));
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const ChartPoint& point = curve.points[i];
        if (logarithmic && !(point.x > 0)) {
            continue;  // a log axis has no place for it
        }
        // A step holds the previous value up to the point, then jumps.
        if (curve.style != CurveStyle::Lines && !points.isEmpty()) {
            points.append({point.x, points.back().y()});
        }
        points.append({point.x, point.y});
    }
    return points;
}

// The value the curve holds at x: the last point at or before it.
const ChartPoint* PointAt(const ChartCurve& curve, double x) {
    const auto after = std::upper_bound(curve.points.begin(), curve.points.end(), x,
                                        [](double value, const ChartPoint& point) { return value < point.x; });
    return after == curve.points.begin() ? nullptr : &*(after - 1);
}

QString TooltipText(const ChartModel& model, const ChartCurve& curve, double x) {
    const ChartPoint* point = curve.style == CurveStyle::Lines ? nullptr : PointAt(curve, x);
    if (point == nullptr) {
        const std::string& separator = model.separator;
        return Q(curve.name + "\n" + model.xTitle + ": " + FormatNumber(x, separator));
    }
    return Q(curve.name + "\n" + model.yTitle + ": " + FormatNumber(point->y, model.separator) + "\n" +
             model.xTitle + ": " + FormatNumber(point->x, model.separator));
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

QAbstractAxis* MakeXAxis(const ChartModel& model, bool logarithmic) {
    if (logarithmic) {
        auto* axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setLabelFormat("%.6g");
        axis->setMinorTickCount(8);
        axis->setRange(std::max(model.x.from, 0.5), std::max(model.x.to, 1.0));
        return axis;
    }
    auto* axis = new QValueAxis;
    axis->setLabelFormat("%.6g");
    axis->setRange(model.x.from, model.x.to);
    return axis;
}

template <typename Series>
void Attach(QChart& chart, Series* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

void AddCurves(QChart& chart, const ChartModel& model, bool logarithmic, QAbstractAxis* x, QAbstractAxis* y) {
    // The tooltips read the exact values, not the drawn ones, long after this returns.
    const auto shared = std::make_shared<const ChartModel>(model);
    QLineSeries* below = nullptr;
    for (std::size_t index = 0; index < model.curves.size(); ++index) {
        const ChartCurve& curve = model.curves[index];
        auto* line = new QLineSeries;
        line->replace(ToQt(curve, logarithmic));
        const QString name = Q(curve.name);
        QObject::connect(line, &QXYSeries::hovered, line, [shared, index](const QPointF& point, bool state) {
            if (state) {
                QToolTip::showText(QCursor::pos(), TooltipText(*shared, shared->curves[index], point.x()));
            } else {
                QToolTip::hideText();
            }
        });
        if (curve.style == CurveStyle::Stacked) {
            auto* area = new QAreaSeries(line, below);
            area->setName(name);
            Attach(chart, area, x, y);
            below = line;
            continue;
        }
        line->setName(name);
        Attach(chart, line, x, y);
        QPen pen = line->pen();
        pen.setWidthF(2);
        if (curve.dashed) {
            pen.setStyle(Qt::DashLine);
        }
        line->setPen(pen);
    }
}

void AddMarkers(QChart& chart, const ChartModel& model, QAbstractAxis* x, QAbstractAxis* y) {
    for (const ChartMarker& marker : model.markers) {
        auto* point = new QScatterSeries;
        point->setName(Q(marker.label));
        point->setMarkerSize(11);
        point->append(marker.x, marker.y);
        point->setPointLabelsVisible(true);
        point->setPointLabelsClipping(false);
        QString label = Q(marker.label);
        point->setPointLabelsFormat(label.replace('@', "@@"));
        Attach(chart, point, x, y);
    }
    // A note is a legend entry with nothing drawn.
    for (const std::string& note : model.notes) {
        auto* empty = new QLineSeries;
        empty->setName(Q(note));
        empty->setColor(Qt::transparent);
        Attach(chart, empty, x, y);
    }
}

QChart* BuildChart(const ChartModel& model, bool logarithmic, const QPalette& palette) {
    auto* chart = new QChart;
    chart->setTheme(IsDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(LocaleFor(model.separator));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setShowToolTips(true);
    chart->setTitle(Q(model.error.empty() ? model.title : model.error).toHtmlEscaped());
    QAbstractAxis* x = MakeXAxis(model, logarithmic);
    auto* y = new QValueAxis;
    y->setLabelFormat("%.6g");
    x->setTitleText(Q(model.xTitle));
    y->setTitleText(Q(model.yTitle));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    if (model.error.empty()) {
        AddCurves(*chart, model, logarithmic, x, y);
        AddMarkers(*chart, model, x, y);
    }
    const auto [low, high] = YRange(model);
    y->setRange(low, high);
    y->applyNiceNumbers();
    return chart;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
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
    if (EndsWith(path, ".svg")) {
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
    } else if (EndsWith(path, ".png")) {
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
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return "cannot write '" + path + "': " + file.errorString().toStdString();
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

ChartModel BuildChartModel(const ChartDefinition& definition, const TForm& form, const ChartRequest& request) {
    try {
        ChartModel model = definition.build(form, request);
        model.separator = form.Settings().decimalSeparator;
        return model;
    } catch (...) {
        ChartModel model;
        model.error = ErrorTextOfCurrentException();
        model.separator = form.Settings().decimalSeparator;
        return model;
    }
}

std::string ChartCsv(const ChartModel& model) {
    CsvStyle style;
    style.delimiter = model.separator == "," ? ';' : ',';
    const auto number = [&](double value) { return FormatNumber(value, model.separator); };
    std::string out;
    AppendCsvRecord(out, std::vector<std::string>{"series", model.xTitle, model.yTitle}, style);
    for (const ChartCurve& curve : model.curves) {
        for (const ChartPoint& point : curve.points) {
            AppendCsvRecord(out, std::vector<std::string>{curve.name, number(point.x), number(point.y)}, style);
        }
    }
    for (const ChartMarker& marker : model.markers) {
        AppendCsvRecord(out, std::vector<std::string>{marker.label, number(marker.x), number(marker.y)}, style);
    }
    for (const std::string& note : model.notes) {
        AppendCsvRecord(out, std::vector<std::string>{note, "", ""}, style);
    }
    if (!model.error.empty()) {
        AppendCsvRecord(out, std::vector<std::string>{model.error, "", ""}, style);
    }
    return out;
}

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
    bar->addAction(tr("Export PNG..."), this, [this] { ExportWithDialog(tr("PNG image (*.png)")); });
    bar->addAction(tr("Export SVG..."), this, [this] { ExportWithDialog(tr("SVG image (*.svg)")); });
    bar->addAction(tr("Export CSV..."), this, [this] { ExportWithDialog(tr("CSV data (*.csv)")); });
    bar->addSeparator();
    if (definition_.offersLogarithmicX) {
        QAction* log = bar->addAction(tr("Logarithmic time"));
        log->setCheckable(true);
        connect(log, &QAction::toggled, this, [this](bool on) {
            request_.logarithmic = on;
            Rebuild();
        });
    }
    if (!definition_.alternateView.empty()) {
        QAction* alternate = bar->addAction(Q(definition_.alternateView));
        alternate->setCheckable(true);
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
    reset->setToolTip(tr("Back to the default range (Home). Drag to zoom, arrow keys or wheel to move and zoom."));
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
    if (EndsWith(path, ".csv")) {
        return SaveText(ChartCsv(model_), path);
    }
    return SaveChartImage(*view_->chart(), path, devicePixelRatioF());
}

void ChartWindow::ExportWithDialog(const QString& filter) {
    QString path = QFileDialog::getSaveFileName(this, tr("Export chart"), QString(), filter);
    if (path.isEmpty()) {
        return;
    }
    const QString suffix = filter.section("*", 1).chopped(1);  // ".png" of "PNG image (*.png)"
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    const std::string error = Export(path.toStdString());
    if (!error.empty()) {
        QMessageBox::warning(this, Q(definition_.windowTitle), Q(error));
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
