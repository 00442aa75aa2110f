#include "case/formViewSearch.h"

#include "case/libCase.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace ordavo {

// Enter searches in the edit and chooses in the grid; a key in the grid without a current row
// goes back to the edit. Seen before the window's own Enter-as-Tab.
class TFormViewSearchKeys : public QObject {
public:
    explicit TFormViewSearchKeys(TFormViewSearch* form) : FForm(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (watched == FForm->edBusca && enter) {
            FForm->Search();
            return true;
        }
        if (FForm->grGrid && (watched == FForm->grGrid || watched == FForm->grGrid->viewport())) {
            TCaseDataObject* object = FForm->Case.DataObject();
            const bool current = object && object->Active() && !object->ReadDataset()->IsEmpty();
            if (!current) {
                if (FForm->edBusca) FForm->edBusca->setFocus(Qt::OtherFocusReason);
                return enter;
            }
            if (enter) {
                if (!FForm->Case.GetKeyValue().isEmpty() && FForm->Form) FForm->Form->done(mrOk);
                return true;
            }
        }
        return false;
    }

private:
    TFormViewSearch* FForm;
};

TFormViewSearch::TFormViewSearch(TCaseForm& aCase) : Case(aCase) {}

TFormViewSearch::~TFormViewSearch()
{
    if (qApp && FKeys) qApp->removeEventFilter(FKeys.get());
    PopGrid.reset();
}

void TFormViewSearch::CreateControls()
{
    platform::traced([&] {
        FormAddControl(QStringLiteral("pDesc"), QStringLiteral("Localizar:"), QStringLiteral("TLabel"), QString(), 0);
        edBusca = qobject_cast<QLineEdit*>(
            FormAddControl(QStringLiteral("edBusca"), QString(), QStringLiteral("TEdit"), QString(), 0));
        grGrid = qobject_cast<TDBGrid*>(
            FormAddControl(QStringLiteral("grGrid"), QString(), QStringLiteral("TDBGrid"), QString(), 0));
        if (!grGrid || !edBusca) return;
        if (QWidget* row = grGrid->parentWidget()) row->resize(row->width(), 400 + 6);
        grGrid->setMinimumHeight(400);
        grGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        grGrid->verticalHeader()->hide();
        grGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grGrid->setTabKeyNavigation(false);

        QList<TOvGridColumnDef> columns;
        QList<int> widths;
        for (const QString& name : Columns.split(u';', Qt::SkipEmptyParts)) {
            TCaseField* f = Case.FieldByName(name.trimmed());
            if (!f) continue;
            columns << TOvGridColumnDef{f->FIELDNAME, f->DISPLAYNAME, f->GetAlignment()};
            widths << f->GetWidth();
        }
        TCaseDataObject* object = Case.DataObject();
        grGrid->SetDataSet(object ? object->ReadDataset() : nullptr);
        grGrid->SetColumns(columns);
        for (int i = 0; i < widths.size(); ++i) grGrid->SetColumnWidth(i, widths[i]);
        PopGrid = std::make_unique<TOvPopGrid>();
        PopGrid->SetGrid(grGrid);
        PopGrid->LoadGridcolumns();
        PopGrid->CreateMenu();

        FirstFocus = edBusca;
        FKeys = std::make_unique<TFormViewSearchKeys>(this);
        qApp->installEventFilter(FKeys.get());
    });
}

void TFormViewSearch::Search()
{
    platform::traced([&] {
        if (edBusca) Case.ExecuteRapidSearch(edBusca->text(), QString(), ExtraWhere);
    });
}

bool TFormViewSearch::ValidForm()
{
    return true;
}

void TFormViewSearch::Confirmed()
{
    Answer = platform::traced(false, [&] {
        TCaseDataObject* object = Case.DataObject();
        return object && object->Active() && !Case.GetKeyValue().isEmpty();
    });
}

} // namespace ordavo
