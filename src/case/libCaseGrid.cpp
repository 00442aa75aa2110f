// The case's side of the list screen's grid: its columns, the colour legend and the totals row.
#include "case/libCase.h"

#include "core/libDB.h"
#include "platform/base/Currency.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libInterface.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QHeaderView>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;

namespace {

// A colour value with the blue byte first (0x00BBGGRR).
QColor ColorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QDateTime Elapsed(const QDateTime& start, const QDateTime& end)
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(start.msecsTo(end));
}

// The label of an aggregate, by the function it calls.
QString SummaryLabel(const QString& summary)
{
    QString s = summary.toUpper();
    s.remove(u' ');
    if (s.contains(QLatin1String("MAX("))) return QStringLiteral("Maior");
    if (s.contains(QLatin1String("MIN("))) return QStringLiteral("Menor");
    if (s.contains(QLatin1String("AVG("))) return QStringLiteral("Média");
    if (s.contains(QLatin1String("SUM("))) return QStringLiteral("Soma");
    if (s.contains(QLatin1String("COUNT("))) return QStringLiteral("Contagem");
    return QString();
}

} // namespace

void TCaseForm::UpdateGrid(TDBGrid* grid, TOvPopGrid* popGrid)
{
    platform::traced([&] {
        if (!grid) return;
        QList<TOvGridColumnDef> columns;
        QList<TCaseField*> fields;
        for (const auto& f : Fields) {
            if (!f->GetActive()) continue;
            if (!f->Has(TCaseFieldOption::cfoShowInGridDefault) && !f->Has(TCaseFieldOption::cfoShowInGrid)) continue;
            columns << TOvGridColumnDef{f->ViewName(), f->DISPLAYNAME, f->GetAlignment()};
            fields << f.get();
        }
        grid->SetColumns(columns);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        if (popGrid) popGrid->Columns.clear();
        for (int i = 0; i < fields.size(); ++i) {
            const bool visible = fields[i]->Has(TCaseFieldOption::cfoShowInGridDefault);
            grid->SetColumnWidth(i, fields[i]->GetWidth());
            grid->SetColumnVisible(i, visible);
            if (!popGrid) continue;
            TOvPopGridColumn& entry = popGrid->AddColumn();
            entry.FieldName = fields[i]->ViewName();
            entry.Index = i;
            entry.Width = fields[i]->GetWidth();
            entry.Visible = visible;
            entry.Column = i;
        }
    });
}

void TCaseForm::UpdateColorLegend(QWidget* panel)
{
    platform::traced([&] {
        if (!panel) return;
        panel->hide();
        DestroyChildControls(panel);
        delete panel->layout();
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(2);
        int added = 0;
        for (const auto& c : GridColors) {
            if (c->LEGEND.isEmpty()) continue;
            auto* legend = new QLabel(c->LEGEND, panel);
            legend->setObjectName(QStringLiteral("lbLegend_") + c->ID);
            legend->setAlignment(Qt::AlignCenter);
            legend->setAutoFillBackground(true);
            SetControlTag(legend, tagNoTheme);
            QPalette p = legend->palette();
            p.setColor(QPalette::Window, ColorOf(c->GetColorBack()));
            p.setColor(QPalette::WindowText, ColorOf(c->GetColorFont()));
            legend->setPalette(p);
            row->addWidget(legend, 1);
            ++added;
        }
        panel->setVisible(added > 0);
    });
}

void TCaseForm::UpdateTotals(TDBGrid* grid, QWidget* panel, bool selected)
{
    platform::traced([&] {
        if (!grid || !panel) return;
        panel->hide();
        DestroyChildControls(panel);
        TCaseDataObject* object = DataObject();
        if (!object || !object->Active()) return;

        // The visible columns in their order on screen, with the position that names their total.
        struct Shown {
            int Index;
            int Column;
            TCaseField* Field;
        };
        QList<Shown> shown;
        QString list;
        for (int index = 0; index < grid->ColumnCount(); ++index) {
            const int column = grid->ColumnAt(index);
            if (!grid->ColumnVisible(column) || grid->ColumnWidth(column) <= 0) continue;
            TCaseField* f = FieldByName(grid->ColumnFieldName(column));
            if (!f) continue;
            shown << Shown{index, column, f};
            if (!f->SUMMARY.trimmed().isEmpty())
                list += f->SUMMARY + QStringLiteral(" AS TOTAL") + QString::number(index) + QStringLiteral(", ");
        }
        list.chop(2);
        if (list.trimmed().isEmpty()) return;

        auto select = DBExtractSQL(object->GetSql());
        if (!select) return;
        select->SelectClause = QStringLiteral("SELECT ") + list;
        select->OrderClause.clear();
        select->HavingClause.clear();

        if (selected && GetKeyCount() == 1 && grid->selectionModel()) {
            const QModelIndexList rows = grid->selectionModel()->selectedRows();
            TDataSet* dataset = object->ReadDataset();
            TCaseField* key = GetKeyField();
            if (rows.size() > 1 && dataset && key) {
                QStringList terms;
                for (const QModelIndex& row : rows) {
                    dataset->ReadRecordAt(row.row(), [&] {
                        const TField* column = key->GetFieldR();
                        if (!column) return;
                        const QString value = DBFieldAsQuoted(column) ? DBQuotedStr(column->AsString())
                                                                      : DBFieldToSql(column);
                        terms << key->FIELDNAME + QStringLiteral(" = ") + value;
                    });
                }
                const QString joined = terms.join(QStringLiteral(" OR "));
                if (select->WhereClause.trimmed().isEmpty()) select->WhereClause = QStringLiteral("WHERE ") + joined;
                else select->WhereClause = select->WhereClause + QStringLiteral(" AND (") + joined + u')';
            }
        }

        TotalStart = TotalEnd = QDateTime::currentDateTime();
        TotalTime = Elapsed(TotalStart, TotalEnd);
        std::unique_ptr<TDataSet> query = Manager->OpenQuery(DBCombineSQL(*select));
        TotalEnd = QDateTime::currentDateTime();
        TotalTime = Elapsed(TotalStart, TotalEnd);

        delete panel->layout();
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        QLabel* last = nullptr;
        for (const Shown& s : shown) {
            TCaseField* f = s.Field;
            auto* cell = new QLabel(QStringLiteral("-"), panel);
            cell->setObjectName(QStringLiteral("lbTotal_") + f->GetID());
            cell->setFixedWidth(grid->ColumnWidth(s.Column));
            cell->setProperty("OvColumn", s.Column);
            cell->setAlignment(Qt::AlignCenter);
            row->addWidget(cell);
            last = cell;
            if (f->SUMMARY.trimmed().isEmpty()) continue;
            const TField* total = query->FindField(QStringLiteral("TOTAL") + QString::number(s.Index));
            if (!total) continue;
            const double value = total->AsFloat();
            QString caption = platform::FormatFloat(QStringLiteral("0"), value);
            const QString upper = f->SUMMARY.toUpper();
            if (!upper.contains(QLatin1String("COUNT("))) {
                const bool minMax = upper.contains(QLatin1String("MIN(")) || upper.contains(QLatin1String("MAX("));
                const auto& fs = platform::DefaultFormatSettings();
                if (f->FIELDTYPE == TCaseFieldType::cftDate && minMax) {
                    caption = total->IsNull() ? QString() : platform::FormatDateTime(fs.ShortDateFormat, total->AsDateTime());
                } else if (f->FIELDTYPE == TCaseFieldType::cftTime && minMax) {
                    caption = total->IsNull() ? QString() : platform::FormatDateTime(fs.LongTimeFormat, total->AsDateTime());
                } else if (f->FIELDTYPE == TCaseFieldType::cftNumeric) {
                    // an exact sum (NUMERIC, DECIMAL) is shown from its exact value, never a double
                    const bool exato = total->Storage() == platform::data::TFieldStorage::Currency;
                    auto texto = [&](const QString& formato) {
                        return exato ? platform::FormatCurr(formato, total->AsCurrency())
                                     : platform::FormatFloat(formato, value);
                    };
                    if (f->Has(TCaseFieldOption::cfoCurrency))
                        caption = fs.CurrencyString + u' ' + texto(QStringLiteral(",0.00"));
                    else if (f->Has(TCaseFieldOption::cfoPercent))
                        caption = texto(QStringLiteral(",0.##%"));
                    else
                        caption = texto(f->DISPLAYFORMAT.isEmpty() ? QStringLiteral(",0.######") : f->DISPLAYFORMAT);
                }
                cell->setToolTip(SummaryLabel(f->SUMMARY) + QStringLiteral(" do campo ") + f->DISPLAYNAME +
                                 QStringLiteral(": ") + caption);
            }
            cell->setText(caption);
        }
        if (last) {
            last->setMinimumWidth(last->width());
            last->setMaximumWidth(QWIDGETSIZE_MAX);
            row->setStretchFactor(last, 1);
        }
        panel->setVisible(!shown.isEmpty());
    });
}

} // namespace ordavo
