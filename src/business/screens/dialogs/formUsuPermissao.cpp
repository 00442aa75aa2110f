#include "business/screens/dialogs/formUsuPermissao.h"

#include "business/entities/people/uniDataUsuario.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ordavo {

namespace {

const QString kAviso = QStringLiteral("O usuário administrador criado pelo sistema deve ter acesso completo a todas "
                                      "as funções, por isso você não poderá alterar suas permissões!");

// The item text: key, title and description separated by "|"; only the last two are drawn.
QString ItemText(const QString& key, const QString& title, const QString& description)
{
    return key + u'|' + title + u'|' + description;
}

// A check mark, the title in bold and under it the description two points smaller.
class TPermissionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStringList parts = index.data(Qt::UserRole).toString().split(u'|');
        const QString title = parts.value(1);
        const QString description = parts.mid(2).join(u'|');
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        opt.text.clear();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
        QStyleOptionButton check;
        const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
        check.rect = QRect(opt.rect.left() + 4, opt.rect.top() + (opt.rect.height() - box) / 2, box, box);
        check.state = (opt.state & QStyle::State_Enabled) | (index.data(Qt::CheckStateRole).toInt() == Qt::Checked
                                                                  ? QStyle::State_On
                                                                  : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, opt.widget);
        const int left = check.rect.right() + 8;
        QFont bold = opt.font;
        bold.setBold(true);
        QFont small = opt.font;
        if (small.pointSize() > 4) small.setPointSize(small.pointSize() - 2);
        const QColor colour = opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text);
        painter->save();
        painter->setPen(colour);
        const QRect text(left, opt.rect.top() + 2, opt.rect.right() - left - 2, opt.rect.height() - 4);
        const int half = QFontMetrics(bold).height();
        painter->setFont(bold);
        painter->drawText(QRect(text.left(), text.top(), text.width(), half), Qt::AlignLeft | Qt::AlignVCenter,
                          title);
        painter->setFont(small);
        painter->drawText(QRect(text.left(), text.top() + half, text.width(), text.height() - half),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        QFont bold = option.font;
        bold.setBold(true);
        return QSize(200, QFontMetrics(bold).height() + QFontMetrics(option.font).height() + 8);
    }
};

// Every occurrence of `key` removed from `text`, letter case ignored.
QString RemoveKey(QString text, const QString& key)
{
    if (key.isEmpty()) return text;
    const QString upperKey = key.toUpper();
    for (qsizetype at = text.toUpper().indexOf(upperKey); at >= 0; at = text.toUpper().indexOf(upperKey, at))
        text.remove(at, key.size());
    return text;
}

} // namespace

TfrUsuPermissao::TfrUsuPermissao(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frUsuPermissao"));

    pnPermInterno = new QWidget(this);
    pnPermInterno->setObjectName(QStringLiteral("pnPermInterno"));

    lbPerm = new QLabel(QStringLiteral("Marque os campos para bloquear o acesso ao módulo, função ou campo descrito"),
                        this);
    lbPerm->setObjectName(QStringLiteral("lbPerm"));
    lbPerm->setWordWrap(true);

    pnPerm1 = new QWidget(pnPermInterno);
    pnPerm1->setObjectName(QStringLiteral("pnPerm1"));
    auto* search = new QHBoxLayout(pnPerm1);
    search->setContentsMargins(0, 0, 0, 0);
    auto* lbBusca = new QLabel(QStringLiteral("Localizar Permissões:"), pnPerm1);
    edBuscaPerm = new QLineEdit(pnPerm1);
    edBuscaPerm->setObjectName(QStringLiteral("edBuscaPerm"));
    lbBusca->setBuddy(edBuscaPerm);
    btFiltro = new QPushButton(QStringLiteral("FILTRAR"), pnPerm1);
    btFiltro->setObjectName(QStringLiteral("btFiltro"));
    search->addWidget(lbBusca);
    search->addWidget(edBuscaPerm, 1);
    search->addWidget(btFiltro);

    pnPerm4 = new QWidget(pnPermInterno);
    pnPerm4->setObjectName(QStringLiteral("pnPerm4"));
    auto* categories = new QVBoxLayout(pnPerm4);
    categories->setContentsMargins(0, 0, 0, 0);
    lbCategory = new QListWidget(pnPerm4);
    lbCategory->setObjectName(QStringLiteral("lbCategory"));
    categories->addWidget(lbCategory);
    pnPerm4->setMaximumWidth(260);

    pnPerm2 = new QWidget(pnPermInterno);
    pnPerm2->setObjectName(QStringLiteral("pnPerm2"));
    auto* checks = new QVBoxLayout(pnPerm2);
    checks->setContentsMargins(0, 0, 0, 0);
    clPermission = new QListWidget(pnPerm2);
    clPermission->setObjectName(QStringLiteral("clPermission"));
    clPermission->setItemDelegate(new TPermissionDelegate(clPermission));
    clPermission->setUniformItemSizes(true);
    checks->addWidget(clPermission);

    pnPerm3 = new QWidget(pnPermInterno);
    pnPerm3->setObjectName(QStringLiteral("pnPerm3"));
    auto* reset = new QHBoxLayout(pnPerm3);
    reset->setContentsMargins(0, 0, 0, 0);
    btReset = new QPushButton(QStringLiteral("RESETA - LIBERA ACESSO TOTAL"), pnPerm3);
    btReset->setObjectName(QStringLiteral("btReset"));
    reset->addStretch();
    reset->addWidget(btReset);

    auto* lists = new QHBoxLayout;
    lists->addWidget(pnPerm4, 1);
    lists->addWidget(pnPerm2, 3);
    auto* inner = new QVBoxLayout(pnPermInterno);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(pnPerm1);
    inner->addLayout(lists, 1);
    inner->addWidget(pnPerm3);

    lbAviso = new QLabel(kAviso, this);
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setWordWrap(true);
    lbAviso->setAlignment(Qt::AlignCenter);
    QFont avisoFont = lbAviso->font();
    avisoFont.setBold(true);
    avisoFont.setPointSize(avisoFont.pointSize() + 6);
    lbAviso->setFont(avisoFont);
    lbAviso->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbPerm);
    layout->addWidget(pnPermInterno, 1);
    layout->addWidget(lbAviso, 1);

    connect(btFiltro, &QPushButton::clicked, this, [this] { btFiltroClick(); });
    connect(edBuscaPerm, &QLineEdit::returnPressed, this, [this] { btFiltroClick(); });
    connect(lbCategory, &QListWidget::itemClicked, this, [this] { lbCategoryClick(); });
    connect(lbCategory, &QListWidget::currentRowChanged, this, [this] {
        if (!FLoading) lbCategoryClick();
    });
    connect(clPermission, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FLoading) UserCheckItem(false, clPermission->row(item));
    });
    connect(btReset, &QPushButton::clicked, this, [this] { btResetClick(); });
}

QString TfrUsuPermissao::Permissions() const
{
    return platform::traced(QString(), [&] { return Caso ? Caso->GetValueStr(QStringLiteral("USU_PERM")) : QString(); });
}

void TfrUsuPermissao::SetPermissions(const QString& value)
{
    platform::traced([&] {
        if (Caso) Caso->SetValueStr(QStringLiteral("USU_PERM"), value);
    });
}

void TfrUsuPermissao::Start()
{
    platform::traced([&] {
        SetControlTag(lbPerm, sys_maketag({tagFont12, tagBold}));
        SetControlTag(lbAviso, sys_maketag({tagFont16, tagBold, tagTextRed}));
        SetIcon(btFiltro, 4, 0);
        edBuscaPerm->clear();
        UpdateCategory(QString());
        QString interno;
        try {
            interno = Caso ? Caso->GetValueStr(QStringLiteral("USU_IDINTERNO")) : QString();
        } catch (...) {
            interno.clear(); // no record: the ordinary rule
        }
        const bool locked = interno == QLatin1String("QZUNKREV") || interno == QLatin1String("IDDEFAULT");
        pnPermInterno->setEnabled(!locked);
        for (QWidget* panel : {pnPerm1, pnPerm2, pnPerm3, pnPerm4}) panel->setVisible(!locked);
        pnPermInterno->setVisible(!locked);
        lbAviso->setVisible(locked);
    });
}

bool TfrUsuPermissao::InFilter(const QString& filter, const TUserAccess& entry)
{
    const QString wanted = filter.trimmed();
    if (wanted.isEmpty()) return true;
    const QString text = entry.Category + u' ' + entry.Caption + u' ' + entry.Description;
    return text.toUpper().contains(wanted.toUpper());
}

void TfrUsuPermissao::UpdateCategory(const QString& filter)
{
    platform::traced([&] {
        FLoading = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{FLoading};
        lbCategory->clear();
        clPermission->clear();
        if (!Caso) return;
        QStringList categories;
        for (const auto& entry : Caso->AccessList)
            if (InFilter(filter, *entry) && !categories.contains(entry->Category)) categories << entry->Category;
        categories.sort();
        lbCategory->addItems(categories);
        if (lbCategory->count() == 0) return;
        lbCategory->setCurrentRow(0);
        FLoading = false;
        UpdatePermissions(lbCategory->item(0)->text(), edBuscaPerm->text());
    });
}

void TfrUsuPermissao::UpdatePermissions(const QString& category, const QString& filter)
{
    platform::traced([&] {
        FLoading = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{FLoading};
        clPermission->clear();
        if (!Caso) return;
        for (const auto& entry : Caso->AccessList)
            if (InFilter(filter, *entry) && entry->Category == category)
                AddPermission(entry->Key, entry->Caption, entry->Description);
    });
}

void TfrUsuPermissao::AddPermission(const QString& key, const QString& title, const QString& description)
{
    const bool loading = FLoading;
    FLoading = true;
    auto* item = new QListWidgetItem(title, clPermission);
    item->setData(Qt::UserRole, ItemText(key, title, description));
    item->setToolTip(description);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    UserCheckItem(true, clPermission->count() - 1);
    FLoading = loading;
}

void TfrUsuPermissao::UserCheckItem(bool load, int index)
{
    platform::traced([&] {
        QListWidgetItem* item = clPermission->item(index);
        if (!item) return;
        const QString key = item->data(Qt::UserRole).toString().section(u'|', 0, 0);
        if (key.isEmpty()) return;
        const QString current = Permissions();
        if (load) {
            const bool loading = FLoading;
            FLoading = true;
            item->setCheckState(current.contains(key, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
            FLoading = loading;
            return;
        }
        if (item->checkState() == Qt::Checked) SetPermissions(current + key);
        else SetPermissions(RemoveKey(current, key));
    });
}

void TfrUsuPermissao::btFiltroClick()
{
    UpdateCategory(edBuscaPerm->text());
}

void TfrUsuPermissao::lbCategoryClick()
{
    if (QListWidgetItem* item = lbCategory->currentItem()) UpdatePermissions(item->text(), edBuscaPerm->text());
}

void TfrUsuPermissao::btResetClick()
{
    SetPermissions(QString());
    UpdateCategory(edBuscaPerm->text());
}

} // namespace ordavo
