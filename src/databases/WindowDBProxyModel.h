/*	Filter of the window selection: glazing kind and wildcard words on producer data.  */
#ifndef WindowDBProxyModelH
#define WindowDBProxyModelH

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QVector>

/*! Filters the rows of a WindowDBModel. A glazing kind filter 0..4 passes that kind only, any
	other value every kind. Each text filter is a list of blank-separated glob words ("ab*",
	"a?c", "[ab]*"); a field passes when one word matches the whole field, ignoring case, and
	'*' and '?' do not match a '/'. An empty text passes every row, a text of blanks none.
	lessThan orders by name (case-sensitive, UTF-16 order).
*/
class WindowDBProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit WindowDBProxyModel(QObject* parent);

public slots:
	void setGlazingKindFilter(int glazingKind);
	void setProducerFilter(const QString& filter);
	void setProductIDFilter(const QString& filter);
	void setSourceFilter(const QString& filter);
	void setUserKeyFilter(const QString& filter);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
	bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
	/*! A text filter compiled once when it is set. */
	struct WordFilter {
		/*! False for an empty text: every field passes. */
		bool							m_active = false;
		QVector<QRegularExpression>		m_words;

		void set(const QString& text);
		bool matches(const QString& field) const;
	};

	void filterChanged();

	int			m_glazingKindFilter = 5;
	WordFilter	m_producerFilter;
	WordFilter	m_productIDFilter;
	WordFilter	m_sourceFilter;
	WordFilter	m_userKeyFilter;
};

#endif // WindowDBProxyModelH
