// The edit screen's sub-record and picture frames and its find-field dialog.
#include "case/formCaseInput.h"

#include "case/libCase.h"
#include "core/libsystem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libBrowser.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libPanelGrid.h"
#include "ui/libicons.h"
#include "ui/libimages.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;

namespace {

QPushButton* FrameButton(QWidget* parent, const QString& name, const QString& caption, int icon)
{
    auto* b = new TBCButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(140);
    SetIcon(b, icon, 24);
    SetControlTag(b, 8192);
    return b;
}

QWidget* FillPage(QWidget* page)
{
    auto* lay = page->layout() ? static_cast<QVBoxLayout*>(page->layout()) : new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QWidget(page);
    lay->addWidget(frame);
    return frame;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sub-record frame

TfrCaseInputSub::TfrCaseInputSub() = default;
TfrCaseInputSub::~TfrCaseInputSub() = default;

void TfrCaseInputSub::Create(QWidget* page)
{
    Frame = FillPage(page);
    Frame->setObjectName(QStringLiteral("frCaseInputSub"));
    auto* lay = new QVBoxLayout(Frame);
    lay->setContentsMargins(3, 3, 3, 3);
    pnSubLista = new QWidget(Frame);
    auto* listLay = new QVBoxLayout(pnSubLista);
    listLay->setContentsMargins(0, 0, 0, 0);
    grView = new TDBGrid(pnSubLista);
    grView->setObjectName(QStringLiteral("grView"));
    SetControlTag(grView, 16384);
    listLay->addWidget(grView, 1);
    pnTotais = new QWidget(pnSubLista);
    pnTotais->setFixedHeight(26);
    pnTotais->hide();
    pnTotais->setObjectName(QStringLiteral("pnTotais"));
    SetControlTag(pnTotais, sys_maketag({16384, 2097152}));
    listLay->addWidget(pnTotais);
    lay->addWidget(pnSubLista, 1);
    pnButtons = new QWidget(Frame);
    auto* barLay = new QHBoxLayout(pnButtons);
    barLay->setContentsMargins(0, 3, 0, 0);
    btExclui = FrameButton(pnButtons, QStringLiteral("btExclui"), QStringLiteral("EXCLUI F6"), 10);
    btNavega = FrameButton(pnButtons, QStringLiteral("btNavega"), QStringLiteral("NAVEGAR F7"), 40);
    btAdiciona = FrameButton(pnButtons, QStringLiteral("btAdiciona"), QStringLiteral("ADICIONA F4"), 6);
    btAltera = FrameButton(pnButtons, QStringLiteral("btAltera"), QStringLiteral("ALTERA F5"), 8);
    barLay->addWidget(btExclui);
    barLay->addWidget(btNavega);
    barLay->addStretch(1);
    barLay->addWidget(btAdiciona);
    barLay->addWidget(btAltera);
    lay->addWidget(pnButtons);
    QObject::connect(btAdiciona, &QPushButton::clicked, Frame, [this] { btAdicionaClick(); });
    QObject::connect(btAltera, &QPushButton::clicked, Frame, [this] { btAlteraClick(); });
    QObject::connect(btExclui, &QPushButton::clicked, Frame, [this] { btExcluiClick(); });
    QObject::connect(btNavega, &QPushButton::clicked, Frame, [this] { btNavegaClick(); });
    QObject::connect(grView, &QAbstractItemView::doubleClicked, Frame, [this] {
        if (btAltera && btAltera->isVisible()) btAlteraClick();
    });
}

void TfrCaseInputSub::InputSubStart(TCaseSubdetail& item, TfrCaseInput& screen)
{
    platform::traced([&] {
        Item = &item;
        Master = item.Owner;
        SubCase = item.SubCase;
        Screen = &screen;
        if (!SubCase) return;
        SubCase->Start();
        TCaseDataObject* data = SubCase->DataObject();
        grView->SetDataSet(data ? data->ReadDataset() : nullptr);
        QList<TOvGridColumnDef> columns;
        for (const auto& f : SubCase->Fields)
            if (f->GetActive() && f->Has(TCaseFieldOption::cfoShowInGridDefault) &&
                f->FIELDTYPE != TCaseFieldType::cftImage)
                columns << TOvGridColumnDef{f->ViewName(), f->DISPLAYNAME, f->GetAlignment()};
        grView->SetColumns(columns);
        PopGrid = std::make_unique<TOvPopGrid>();
        PopGrid->LayoutName = QStringLiteral("grid_") + SubCase->ID + QStringLiteral(".ini");
        PopGrid->SetGrid(grView);
        PopGrid->LoadGrid();
        PopGrid->CreateMenu();
        btAdiciona->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert));
        btAltera->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit));
        btExclui->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbDelete));
        UpdateCounterPanel();
    });
}

void TfrCaseInputSub::UpdateCounterPanel()
{
    // The sub-case's SUMMARY columns over its rows of this record, one aggregate query (hidden when
    // it has none or its rows are not open).
    if (!pnTotais || !SubCase) return;
    if (!SubCase->DataObject() || !SubCase->DataObject()->Active()) {
        pnTotais->hide();
        return;
    }
    SubCase->UpdateTotals(grView, pnTotais, false);
}

namespace {
// The sub-records are linked to the master's key through the detail field's default.
void LinkDefault(TfrCaseInputSub& frame)
{
    if (TCaseField* f = frame.SubCase->FieldByName(frame.Item->DETAILFIELD))
        f->DEFAULTVALUE = frame.Master->GetKeyValue();
}
} // namespace

void TfrCaseInputSub::btAdicionaClick()
{
    platform::traced([&] {
        if (!SubCase || !Master || !Screen) return;
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubInsert, cepBefore, SubCase);
        try {
            Master->ValidateFields();
        } catch (const platform::EAbort&) {
            return;
        } catch (const std::exception& e) {
            DialogError(QString::fromUtf8(e.what()));
            return;
        }
        if (CaseRecordIsNew(*Master)) {
            if (!Screen->StoreMaster(true)) return;
            Item->OpenDataSet();
        }
        LinkDefault(*this);
        if (!SubCase->ExecuteInsert()) return;
        Master->SetDefaultValues();
        Screen->StoreMaster(false);
        if (Screen->btCancela) Screen->btCancela->setEnabled(false);
        UpdateCounterPanel();
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubInsert, cepAfter, SubCase);
    });
}

void TfrCaseInputSub::btAlteraClick()
{
    platform::traced([&] {
        if (!SubCase || !Master || !Screen) return;
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubEdit, cepBefore, SubCase);
        LinkDefault(*this);
        if (SubCase->ExecuteEdit()) {
            if (Screen->btCancela) Screen->btCancela->setEnabled(false);
            UpdateCounterPanel();
        }
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubEdit, cepAfter, SubCase);
    });
}

void TfrCaseInputSub::btExcluiClick()
{
    platform::traced([&] {
        if (!SubCase || !Master || !Screen) return;
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubDelete, cepBefore, SubCase);
        if (SubCase->ExecuteDelete()) {
            if (Screen->btCancela) Screen->btCancela->setEnabled(false);
            UpdateCounterPanel();
        }
        Master->DoEvent(SubCase->ID, TCaseEventCode::cevSubDelete, cepAfter, SubCase);
    });
}

void TfrCaseInputSub::btNavegaClick()
{
    platform::traced([&] {
        if (!SubCase) return;
        TCaseField* f = SubCase->FieldByName(LinkField);
        TCaseDataObject* data = SubCase->DataObject();
        TField* column = f && data && data->Active() ? data->ReadDataset()->FindField(f->ViewName()) : nullptr;
        const QString text = column ? column->AsString().trimmed() : QString();
        if (text.isEmpty()) {
            DialogError(QStringLiteral("Não há nenhuma url indicada no campo \"") + (f ? f->DISPLAYNAME : LinkField) +
                        QStringLiteral("\"!"));
            return;
        }
        // Only web addresses are opened: a stored text must not start a program or open a file.
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
            DialogError(QStringLiteral("O endereço \"") + text +
                        QStringLiteral("\" não pode ser aberto: somente endereços http ou https são aceitos!"));
            return;
        }
        OpenURL(url);
    });
}

// ---------------------------------------------------------------------------------------------
// Picture frame

void TfrCaseInputImg::Create(QWidget* page)
{
    Frame = FillPage(page);
    Frame->setObjectName(QStringLiteral("frCaseInputImg"));
    auto* lay = new QVBoxLayout(Frame);
    lay->setContentsMargins(0, 0, 0, 0);
    pnGrid = new QWidget(Frame);
    pnGrid->setObjectName(QStringLiteral("pnGrid"));
    lay->addWidget(pnGrid, 1);
    pnButtons = new QWidget(Frame);
    auto* barLay = new QHBoxLayout(pnButtons);
    barLay->setContentsMargins(3, 3, 3, 3);
    btExclui = FrameButton(pnButtons, QStringLiteral("btExclui"), QStringLiteral("EXCLUI F7"), 10);
    btSalva = FrameButton(pnButtons, QStringLiteral("btSalva"), QStringLiteral("SALVA F6"), 30);
    btInternet = FrameButton(pnButtons, QStringLiteral("btInternet"), QStringLiteral("INTERNET F5"), 4);
    btAdiciona = FrameButton(pnButtons, QStringLiteral("btAdiciona"), QStringLiteral("ADICIONA F4"), 6);
    barLay->addWidget(btExclui);
    barLay->addWidget(btSalva);
    barLay->addStretch(1);
    barLay->addWidget(btInternet);
    barLay->addWidget(btAdiciona);
    lay->addWidget(pnButtons);
    QObject::connect(btAdiciona, &QPushButton::clicked, Frame, [this] { btAdicionaClick(); });
    QObject::connect(btInternet, &QPushButton::clicked, Frame, [this] { btInternetClick(); });
    QObject::connect(btSalva, &QPushButton::clicked, Frame, [this] { btSalvaClick(); });
    QObject::connect(btExclui, &QPushButton::clicked, Frame, [this] { btExcluiClick(); });
}

void TfrCaseInputImg::InputSubStart(TCaseSubdetail& item, TfrCaseInput& screen)
{
    platform::traced([&] {
        Item = &item;
        SubCase = item.SubCase;
        Screen = &screen;
        if (!SubCase) return;
        SubCase->Start();
        btAdiciona->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert));
        btSalva->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit));
        btExclui->setVisible(SubCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbDelete));
        auto* gridLay = new QVBoxLayout(pnGrid);
        gridLay->setContentsMargins(10, 10, 10, 10);
        PanelGrid = new TOvPanelGrid(pnGrid);
        PanelGrid->setObjectName(QStringLiteral("PanelGrid"));
        gridLay->addWidget(PanelGrid);
        PanelGrid->SetColCount(3);
        PanelGrid->SetRowCount(3);
        auto* panelLay = new QVBoxLayout(PanelGrid->Panel());
        panelLay->setContentsMargins(3, 3, 3, 3);
        auto* picture = new QLabel(PanelGrid->Panel());
        picture->setAlignment(Qt::AlignCenter);
        picture->setScaledContents(false);
        panelLay->addWidget(picture);
        const QString column = item.DETAILIMAGEFIELD;
        QPointer<QLabel> image(picture);
        PanelGrid->OnBeforeDrawPanel = [image, column](TOvPanelGrid& grid, int, int, const QRect& rect, TGridDrawState) {
            TDataSet* d = grid.DataSet();
            TField* f = d ? d->FindField(column) : nullptr;
            if (!image || !f) return;
            LoadImageFromField(image, *f, QString());
            const QPixmap p = image->pixmap();
            if (!p.isNull())
                image->setPixmap(p.scaled(rect.size() - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        };
        TCaseDataObject* data = SubCase->DataObject();
        PanelGrid->SetDataSet(data ? data->ReadDataset() : nullptr);
        FrameResize();
    });
}

void TfrCaseInputImg::FrameResize()
{
    if (!PanelGrid || !pnGrid) return;
    PanelGrid->SetColCount(std::max(1, pnGrid->width() / 250));
    PanelGrid->SetRowCount(std::max(1, pnGrid->height() / 150));
}

void TfrCaseInputImg::OpenImage(const QString& file)
{
    platform::traced([&] {
        if (!QFileInfo(file).isFile() || !SubCase || !Screen || !Item) return;
        TCaseForm* master = Item->Owner;
        if (!master) return;
        const bool stored = !CaseRecordIsNew(*master);
        if (!stored && !Screen->StoreMaster(true)) return;
        TCaseDataObject* data = SubCase->DataObject();
        if (!data) return;
        if (!stored || !data->Active()) Item->OpenDataSet();
        if (!data->Append()) return;
        SubCase->SetDefaultValues();
        SubCase->SetValueStr(Item->DETAILFIELD, master->GetKeyValue());
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return;
        if (TField* blob = data->WriteDataset()->FindField(Item->DETAILIMAGEFIELD)) blob->SetAsBytes(in.readAll());
        data->Post();
        Screen->StoreMaster(false);
        if (Screen->btCancela) Screen->btCancela->setEnabled(false);
    });
}

void TfrCaseInputImg::btAdicionaClick()
{
    QString file;
    DialogOpen(QStringLiteral("Imagens|*.jpg;*.jpeg;*.png;*.gif"), QStringLiteral("*.jpg;*.jpeg;*.png;*.gif"), false,
               file);
    if (!file.isEmpty()) OpenImage(file);
}

void TfrCaseInputImg::btInternetClick()
{
    if (!Screen) return;
    const QString file = Screen->SearchImage();
    if (!file.isEmpty()) OpenImage(file);
}

void TfrCaseInputImg::btSalvaClick()
{
    platform::traced([&] {
        TCaseDataObject* data = SubCase ? SubCase->DataObject() : nullptr;
        TField* blob = data && data->Active() ? data->ReadDataset()->FindField(Item->DETAILIMAGEFIELD) : nullptr;
        if (!blob || blob->IsNull()) {
            DialogError(QStringLiteral("Nenhuma imagem para salvar!"));
            return;
        }
        QByteArray bytes = blob->AsBytes();
        CaseSaveImageAs(bytes);
    });
}

void TfrCaseInputImg::btExcluiClick()
{
    platform::traced([&] {
        TCaseDataObject* data = SubCase ? SubCase->DataObject() : nullptr;
        if (!data || !data->Active() || data->ReadDataset()->IsEmpty()) return;
        if (DialogQuestion(QStringLiteral("Deseja excluir a imagem?"))) data->Delete();
    });
}

// ---------------------------------------------------------------------------------------------
// Find-field dialog

namespace {
class TFindKeys : public QObject {
public:
    std::function<void(int key)> OnKeyUp;
    QPointer<QWidget> Edit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && OnKeyUp) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (!ke->isAutoRepeat()) OnKeyUp(KeyVirtualCode(ke) ? KeyVirtualCode(ke) : -ke->key());
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

bool TfrCaseInputFind::Execute(TCaseForm& aCase)
{
    return platform::traced(false, [&] {
        FCase = &aCase;
        FChosenField.clear();
        FieldNames.clear();
        FormStart(QStringLiteral("Localizar Campo"), 600, true, true, true);
        auto* lay = new QVBoxLayout(ClientPanel);
        lay->setContentsMargins(10, 6, 10, 6);
        auto* note = new QLabel(
            QStringLiteral("observação: a busca é feita pela descrição do campo, pela informação detalhada do campo, "
                           "pelo nome do campo no banco de dados, e pelo valor atual preenchido no campo. Campos que "
                           "estão inativos, bloqueados, ou que não constam no cadastro, não aparecerão na pesquisa."),
            ClientPanel);
        note->setObjectName(QStringLiteral("lbObs"));
        note->setWordWrap(true);
        SetControlTag(note, 32768);
        auto* prompt = new QLabel(QStringLiteral("Digite um texto para iniciar a busca:"), ClientPanel);
        prompt->setObjectName(QStringLiteral("Label2"));
        SetControlTag(prompt, 8192);
        auto* edit = new QLineEdit(ClientPanel);
        edit->setObjectName(QStringLiteral("edBusca"));
        SetControlTag(edit, 8192);
        auto* list = new QListWidget(ClientPanel);
        list->setObjectName(QStringLiteral("lbCampos"));
        list->setMinimumHeight(300);
        SetControlTag(list, 16384);
        lay->addWidget(note);
        lay->addWidget(prompt);
        lay->addWidget(edit);
        lay->addWidget(list, 1);
        auto entry = [&](QWidget* w, const QString& name) {
            auto e = std::make_unique<TOvFormControl>();
            e->Control = w;
            e->Name = name;
            Controls.push_back(std::move(e));
        };
        entry(edit, QStringLiteral("edBusca"));
        entry(list, QStringLiteral("lbCampos"));
        FormButtons({}, {}, false);
        FormAddButton(ButtonBar, QStringLiteral("btCancela"), QStringLiteral("CANCELA ESC"), 28, vkEscape, mrCancel, false);
        FormAddButton(ButtonBar, QStringLiteral("btOk"), QStringLiteral("OK F2"), 27, vkF2, mrOk, false);
        for (const auto& b : Buttons) ButtonBar->layout()->addWidget(b->Control);
        OnValidate = [this](TOvForm&) { btOkClick(); };
        FirstFocus = edit;
        auto keys = new TFindKeys;
        keys->setParent(Form);
        keys->Edit = edit;
        keys->OnKeyUp = [this, edit](int key) {
            if (key == vkUp || key == vkDown) KeyUp(key);
            else if (key == vkReturn) ButtonClick(QStringLiteral("btOk"));
            else if (edit->hasFocus() || !Form->isVisible()) Busca();
        };
        edit->installEventFilter(keys);
        QObject::connect(edit, &QLineEdit::textChanged, Form, [this] {
            // Typing reaches the list also where no key event is seen (text put in by a program).
            Busca();
        });
        Form->resize(600, 520);
        const bool ok = FormShowModal();
        const bool chosen = ok && !FChosenField.isEmpty();
        if (!chosen) FChosenField.clear();
        FormFinish();
        return chosen;
    });
}

void TfrCaseInputFind::Busca()
{
    platform::traced([&] {
        auto* list = Form ? Form->findChild<QListWidget*>(QStringLiteral("lbCampos")) : nullptr;
        auto* edit = Form ? Form->findChild<QLineEdit*>(QStringLiteral("edBusca")) : nullptr;
        if (!list || !edit || !FCase) return;
        list->clear();
        FieldNames.clear();
        const QString text = edit->text().toUpper();
        for (const auto& f : FCase->Fields) {
            if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput) || f->ReadOnlyOnScreen() ||
                !f->ControlInput || !f->ControlInput->isEnabled())
                continue;
            const QString hint = f->GetHint();
            const bool match = text.isEmpty() || f->DISPLAYNAME.toUpper().contains(text) ||
                               hint.toUpper().contains(text) || f->FIELDNAME.toUpper().contains(text) ||
                               f->GetDisplayValue().toUpper().contains(text);
            if (!match) continue;
            auto* row = new QListWidgetItem(f->DISPLAYNAME + QStringLiteral("\n") + hint, list);
            row->setData(Qt::UserRole, QString(f->DISPLAYNAME + QStringLiteral("|") + hint));
            QFont bold = row->font();
            bold.setBold(true);
            row->setFont(bold);
            FieldNames << f->FIELDNAME;
        }
        if (list->count() > 0) list->setCurrentRow(0);
    });
}

void TfrCaseInputFind::btOkClick()
{
    Valid = false;
    auto* list = Form ? Form->findChild<QListWidget*>(QStringLiteral("lbCampos")) : nullptr;
    const int row = list ? list->currentRow() : -1;
    if (!list || list->count() == 0 || row < 0 || row >= FieldNames.size()) {
        DialogError(QStringLiteral("Nenhum item selecionado!"));
        return;
    }
    FChosenField = FieldNames[row];
    Valid = true;
}

void TfrCaseInputFind::btCancelaClick()
{
    FChosenField.clear();
    if (Form) Form->done(mrCancel);
}

void TfrCaseInputFind::KeyUp(int key)
{
    auto* list = Form ? Form->findChild<QListWidget*>(QStringLiteral("lbCampos")) : nullptr;
    if (!list || list->count() == 0) return;
    if (key == vkUp) list->setCurrentRow(std::max(0, list->currentRow() - 1));
    else if (key == vkDown) list->setCurrentRow(std::min(list->count() - 1, list->currentRow() + 1));
}

} // namespace ordavo
