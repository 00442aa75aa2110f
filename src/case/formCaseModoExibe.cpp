// The display-mode editor.
#include "case/formCaseModoExibe.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "core/libfiles.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSaveFile>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ordavo {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kHintRole = Qt::UserRole + 1;
// A preset holds keys only; a file much larger than any installation's list is not one.
constexpr qint64 kMaxPresetBytes = 4 * 1024 * 1024;

const QString kAviso = QStringLiteral(
    "Na tela acima, selecione o cadastro à esquerda e marque os campos que não quer que apareçam nele à direita.\r\n"
    "IMPORTANTE! Bloquear campos obrigatórios ou que são usados em funções importantes do módulo ou do sistema pode "
    "ocasionar efeitos indesejados no sistema. Altere estas configurações por sua conta e risco! Após alterar "
    "alguma configuração é recomendável reabrir o software, pois os cadastros que foram previamente abertos podem não "
    "ser afetados pelos ajustes até a próxima inicialização do software. Alguns módulos podem não constar na lista "
    "porque eles não possuem cadastro ou porque todos os campos deles são fundamentais para seu funcionamento "
    "correto.");

QColor SelectedColor()
{
    return SetColorLuminance(ApplyTheme().FocusColor, 20);
}

// A field row: the check glyph, the caption in bold and the hint in italics under it.
class TCampoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect r = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(r, selected ? SelectedColor() : option.palette.base().color());
        QStyleOptionButton check;
        const int glyph = 16;
        check.rect = QRect(r.left() + 4, r.top() + (r.height() - glyph) / 2, glyph, glyph);
        check.state = QStyle::State_Enabled |
                      (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter);
        painter->setPen(selected ? QColor(Qt::white) : option.palette.text().color());
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(QRect(check.rect.right() + 9, r.top() + 2, r.width() - glyph - 13, 18),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        QFont italic = option.font;
        italic.setItalic(true);
        if (italic.pointSize() > 2) italic.setPointSize(italic.pointSize() - 2);
        painter->setFont(italic);
        painter->drawText(QRect(check.rect.right() + 14, r.top() + 20, r.width() - glyph - 18, r.height() - 20),
                          Qt::AlignLeft | Qt::AlignTop, index.data(kHintRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.rect = r;
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 40};
    }
};

TBCButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int icon)
{
    auto* b = new TBCButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    if (icon >= 0) SetIcon(b, icon, 24);
    SetControlTag(b, 8192);
    return b;
}

} // namespace

TfrCaseModoExibe::TfrCaseModoExibe()
{
    CreateComponents();
}

TfrCaseModoExibe::~TfrCaseModoExibe()
{
    FormFinish();
}

void TfrCaseModoExibe::CreateComponents()
{
    platform::traced([&] {
        FormStart(QStringLiteral("Personalizar Modo de Exibição"), 1000, false, false, false);
        Form->setObjectName(QStringLiteral("frCaseModoExibe"));
        Form->setWindowTitle(QStringLiteral("Personalizar Modo de Exibição"));
        if (CaptionStrip) {
            CaptionStrip->setObjectName(QStringLiteral("pnTitle"));
            SetControlTag(CaptionStrip, sys_maketag({2048, 2097152}));
        }
        auto* main = new QVBoxLayout(ClientPanel);
        main->setContentsMargins(4, 4, 4, 4);
        auto* lists = new QHBoxLayout;
        pnModulos = new QWidget(ClientPanel);
        pnModulos->setObjectName(QStringLiteral("pnModulos"));
        auto* ml = new QVBoxLayout(pnModulos);
        ml->setContentsMargins(0, 0, 0, 0);
        lbModulos = new QListWidget(pnModulos);
        lbModulos->setObjectName(QStringLiteral("lbModulos"));
        ml->addWidget(lbModulos);
        pnCampos = new QWidget(ClientPanel);
        pnCampos->setObjectName(QStringLiteral("pnCampos"));
        auto* cl = new QVBoxLayout(pnCampos);
        cl->setContentsMargins(0, 0, 0, 0);
        clCampos = new QListWidget(pnCampos);
        clCampos->setObjectName(QStringLiteral("clCampos"));
        clCampos->setItemDelegate(new TCampoDelegate(clCampos));
        cl->addWidget(clCampos);
        lists->addWidget(pnModulos, 1);
        lists->addWidget(pnCampos, 2);
        main->addLayout(lists, 1);
        lbAviso = new QLabel(kAviso, ClientPanel);
        lbAviso->setObjectName(QStringLiteral("lbAviso"));
        lbAviso->setWordWrap(true);
        SetControlTag(lbAviso, 16384);
        main->addWidget(lbAviso);

        pnButtons = new QWidget(Form);
        pnButtons->setObjectName(QStringLiteral("pnButtons"));
        auto* bar = new QHBoxLayout(pnButtons);
        bar->setContentsMargins(6, 3, 6, 3);
        btCancela = static_cast<TBCButton*>(FormAddButton(pnButtons, QStringLiteral("btCancela"),
                                                          QStringLiteral("CANCELA ESC"), 28, vkEscape, mrCancel, false));
        btSalva = static_cast<TBCButton*>(
            FormAddButton(pnButtons, QStringLiteral("btSalva"), QStringLiteral("SALVAR F2"), 30, vkF2, mrOk, false));
        SetControlTag(btCancela, 8192);
        SetControlTag(btSalva, 8192);
        btCompacto = NewButton(pnButtons, QStringLiteral("btCompacto"), QStringLiteral("COMPACTO F3"), -1);
        btCompleto = NewButton(pnButtons, QStringLiteral("btCompleto"), QStringLiteral("COMPLETO F4"), -1);
        btAbreArquivo = NewButton(pnButtons, QStringLiteral("btAbreArquivo"), QStringLiteral("ABRIR ARQUIVO F5"), -1);
        btSalvaArquivo = NewButton(pnButtons, QStringLiteral("btSalvaArquivo"), QStringLiteral("SALVAR ARQUIVO F6"), -1);
        for (QWidget* b : {static_cast<QWidget*>(btCancela.data()), static_cast<QWidget*>(btSalva.data()),
                           static_cast<QWidget*>(btCompacto.data()), static_cast<QWidget*>(btCompleto.data()),
                           static_cast<QWidget*>(btAbreArquivo.data()), static_cast<QWidget*>(btSalvaArquivo.data())})
        {
            b->setMinimumWidth(120);
            bar->addWidget(b);
        }
        bar->addStretch(1);
        Form->layout()->addWidget(pnButtons);

        const auto bind = [&](TBCButton* button, Qt::Key key, void (TfrCaseModoExibe::*handler)()) {
            QObject::connect(button, &QPushButton::clicked, Form, [this, handler] { (this->*handler)(); });
            auto* shortcut = new QShortcut(QKeySequence(key), Form);
            QObject::connect(shortcut, &QShortcut::activated, Form, [button] {
                if (button && button->isVisible() && button->isEnabled()) button->click();
            });
        };
        bind(btCompacto, Qt::Key_F3, &TfrCaseModoExibe::btCompactoClick);
        bind(btCompleto, Qt::Key_F4, &TfrCaseModoExibe::btCompletoClick);
        bind(btAbreArquivo, Qt::Key_F5, &TfrCaseModoExibe::btAbreArquivoClick);
        bind(btSalvaArquivo, Qt::Key_F6, &TfrCaseModoExibe::btSalvaArquivoClick);

        QObject::connect(lbModulos, &QListWidget::currentTextChanged, Form, [this](const QString& text) {
            if (!FFilling) UpdateCampos(text);
        });
        QObject::connect(clCampos, &QListWidget::itemChanged, Form, [this](QListWidgetItem* item) {
            if (!FFilling) UserCheckItem(clCampos->row(item));
        });
    });
}

void TfrCaseModoExibe::UpdateModulos()
{
    platform::traced([&] {
        FFilling = true;
        lbModulos->clear();
        QStringList names;
        // The registry may grow while definitions load: walk it by index.
        for (std::size_t i = 0; i < CaseRegistry().size(); ++i) {
            TCaseForm* c = CaseRegistry()[i]->Case;
            if (!c || c->ModuleInstance != 1) continue;
            if (!c->Started) c->Start();
            if (c->FORMNAME.isEmpty()) continue;
            if (DisplayModeIgnoreForms.contains(u'{' + c->ID + u'}')) continue;
            if (!c->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert) && !c->VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit))
                continue;
            if (!names.contains(c->FORMNAME)) names << c->FORMNAME;
        }
        names.sort();
        lbModulos->addItems(names);
        FFilling = false;
        if (lbModulos->count() > 0) lbModulos->setCurrentRow(0);
        UpdateCampos(names.value(0));
    });
}

void TfrCaseModoExibe::UpdateCampos(const QString& moduleName)
{
    platform::traced([&] {
        FFilling = true;
        clCampos->clear();
        FFilling = false;
        TCaseForm* found = nullptr;
        for (std::size_t i = 0; i < CaseRegistry().size() && !found; ++i) {
            TCaseForm* c = CaseRegistry()[i]->Case;
            if (c && c->ModuleInstance == 1 && c->FORMNAME == moduleName) found = c;
        }
        if (!found) return;
        for (const auto& f : found->Fields) {
            if (!f->Has(TCaseFieldOption::cfoShowInInput) && !f->Has(TCaseFieldOption::cfoShowInGrid) &&
                !f->Has(TCaseFieldOption::cfoShowInGridDefault))
                continue;
            AddCampo(u'{' + found->ID + u'-' + f->GetID() + u'}', f->DISPLAYNAME + QStringLiteral(" (") + f->GROUP + u')',
                     f->HINT);
        }
    });
}

void TfrCaseModoExibe::AddCampo(const QString& key, const QString& caption, const QString& hint)
{
    FFilling = true;
    auto* item = new QListWidgetItem(caption, clCampos);
    item->setData(kKeyRole, key);
    item->setData(kHintRole, hint);
    item->setToolTip(hint);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(FModo.contains(key) ? Qt::Checked : Qt::Unchecked);
    FFilling = false;
}

void TfrCaseModoExibe::UserCheckItem(int index)
{
    QListWidgetItem* item = clCampos->item(index);
    if (!item) return;
    const QString key = item->data(kKeyRole).toString();
    if (item->checkState() == Qt::Checked) FModo += key;
    else FModo.remove(key, Qt::CaseInsensitive);
}

void TfrCaseModoExibe::btCompactoClick()
{
    platform::traced([&] {
        if (!DialogQuestionWarn(QStringLiteral(
                "Deseja aplicar o modo compacto?\r\nO sistema deixará bloqueados apenas os campos programados como "
                "menos relevantes nos cadastros. \r\nQualquer alteração que fez antes na lista de campos será perdida!")))
            return;
        FModo = DisplayModeCompact;
        UpdateModulos();
    });
}

void TfrCaseModoExibe::btCompletoClick()
{
    platform::traced([&] {
        if (!DialogQuestionWarn(QStringLiteral(
                "Deseja aplicar o modo completo?\r\nO sistema liberará novamente todos os campos em todos os "
                "cadastros. \r\nQualquer alteração que fez antes na lista de campos será perdida!")))
            return;
        FModo.clear();
        UpdateModulos();
    });
}

void TfrCaseModoExibe::btAbreArquivoClick()
{
    platform::traced([&] {
        QString file;
        DialogOpen(QStringLiteral("Arquivo TXT|*.txt"), QStringLiteral("*.txt"), false, file);
        if (file.isEmpty() || !QFileInfo(file).isFile()) return;
        if (QFileInfo(file).size() > kMaxPresetBytes) {
            DialogError(QStringLiteral("O arquivo \"") + file + QStringLiteral("\" não é um modo de exibição!"));
            return;
        }
        FModo = FileRead(file);
        UpdateModulos();
        DialogInfo(QStringLiteral("Arquivo \"") + file + QStringLiteral("\" lido com sucesso!"));
    });
}

void TfrCaseModoExibe::btSalvaArquivoClick()
{
    platform::traced([&] {
        QString file;
        DialogSave(QStringLiteral("Arquivo TXT|*.txt"), QStringLiteral("*.txt"), QString(), QString(), file);
        if (file.isEmpty()) return;
        // Through a temporary file: success is told only when this write itself went through.
        QSaveFile out(file);
        const QByteArray bytes = (FModo.endsWith(u'\n') ? FModo : FModo + QStringLiteral("\r\n")).toUtf8();
        const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
        if (written) DialogInfo(QStringLiteral("Arquivo \"") + file + QStringLiteral("\" salvo com sucesso!"));
        else DialogError(QStringLiteral("A gravação do arquivo \"") + file + QStringLiteral("\" falhou!"));
    });
}

void TfrCaseModoExibe::btSalvaClick()
{
    if (Form) Form->done(mrOk);
}

void TfrCaseModoExibe::btCancelaClick()
{
    if (Form) Form->done(mrCancel);
}

bool ModoExibeEdit(QString& text)
{
    return platform::traced(false, [&] {
        TfrCaseModoExibe editor;
        editor.FModo = text;
        editor.UpdateModulos();
        editor.Form->setMinimumSize(940, 560);
        editor.Form->resize(1000, 650);
        if (!editor.FormShowModal()) return false;
        text = editor.FModo;
        return true;
    });
}

bool ModoExibeCase()
{
    QString text = DisplayModeText;
    if (!ModoExibeEdit(text)) return false;
    DisplayModeText = text;
    return true;
}

} // namespace ordavo
