// Small models with known solutions and helpers shared by the solver framework tests.
#ifndef MERIDO_TestModelsH
#define MERIDO_TestModelsH

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "MERIDO_IntegratorInterface.h"
#include "MERIDO_ModelInterface.h"

namespace MERIDOTest {

/*! Base of the test models: records what the framework calls and can inject failures. */
class TestModel : public MERIDO::ModelInterface {
public:
	explicit TestModel(unsigned int n) : m_y0(n, 0.0), m_y(n, 0.0) {}

	unsigned int n() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return m_t0; }
	double dt0() const override { return m_dt0; }
	double tEnd() const override { return m_tEnd; }

	CalculationResult setTime(double t) override {
		m_t = t;
		return CalculationSuccess;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		m_y.assign(y, y + n());
		if (m_recoverableSetYCount > 0 && m_t > m_failAfter) {
			--m_recoverableSetYCount;
			return CalculationRecoverableError;
		}
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		if (m_t > m_failAfter) {
			if (m_ydotFailure == 2)
				return static_cast<CalculationResult>(2);
			if (m_ydotFailure == 3)
				throw ZUL::Exception("Model exploded.", "[TestModel::ydot]");
			if (m_ydotFailure == 4)
				throw std::runtime_error("Out of climate data.");
		}
		rhs(m_t, m_y.data(), ydot);
		return CalculationSuccess;
	}

	void cacheOutputs(double t, const double * y) override {
		m_outputTimes.push_back(t);
		m_outputStates.push_back(std::vector<double>(y, y + n()));
	}
	void flushOutputs() override { ++m_flushCount; }
	void stepCompleted(double t, const double *) override {
		m_stepTimes.push_back(t);
	}

	MERIDO::LESInterface * lesInterface() override { return m_les; }
	MERIDO::IntegratorInterface * integratorInterface() override { return m_integrator; }
	MERIDO::PrecondInterface * preconditionerInterface() override { return m_precond; }
	MERIDO::JacobianInterface * jacobianInterface() override { return nullptr; }

	CalculationResult calculateErrorWeights(const double *, double *) override { return CalculationSuccess; }
	bool hasErrorWeightsFunction() override { return false; }

	std::size_t serializationSize() const override { return m_serializationSize; }
	void serialize(void* & dataPtr) const override {
		// a recognisable pattern: the byte count, then the time of the last step
		double * d = static_cast<double *>(dataPtr);
		for (std::size_t i = 0; i < m_serializationSize/8; ++i)
			d[i] = i == 0 ? static_cast<double>(m_serializationSize) : m_t;
		dataPtr = static_cast<char *>(dataPtr) + m_serializationSize;
	}
	void deserialize(void* & dataPtr) override {
		m_deserialized.assign(static_cast<double *>(dataPtr), static_cast<double *>(dataPtr) + m_serializationSize/8);
		dataPtr = static_cast<char *>(dataPtr) + m_serializationSize;
	}

	/*! dy/dt = f(t, y). */
	virtual void rhs(double t, const double * y, double * ydot) const = 0;
	/*! Exact solution of component i. */
	virtual double exact(double t, unsigned int i) const = 0;

	double maxError(double t, const double * y) const {
		double e = 0;
		for (unsigned int i = 0; i < n(); ++i)
			e = std::max(e, std::fabs(y[i] - exact(t, i)));
		return e;
	}

	std::vector<double>					m_y0;
	double								m_t0 = 0;
	double								m_dt0 = 1;
	double								m_tEnd = 86400;

	double								m_t = 0;
	std::vector<double>					m_y;

	std::vector<double>					m_outputTimes;
	std::vector<std::vector<double> >	m_outputStates;
	std::vector<double>					m_stepTimes;
	int									m_flushCount = 0;
	std::size_t							m_serializationSize = 0;
	std::vector<double>					m_deserialized;

	MERIDO::LESInterface				*m_les = nullptr;
	MERIDO::IntegratorInterface			*m_integrator = nullptr;
	MERIDO::PrecondInterface			*m_precond = nullptr;

	/*! Failure injection after this time: ydot returns 2 (m_ydotFailure = 2), throws a ZUL::Exception (3)
		or a std::runtime_error (4);
		setY returns a recoverable error m_recoverableSetYCount times. */
	double								m_failAfter = 1e300;
	int									m_ydotFailure = 0;
	int									m_recoverableSetYCount = 0;
};


/*! Exponential decay y_i' = -k_i y_i, y_i(0) = 1: y_i = exp(-k_i t). */
class DecayModel : public TestModel {
public:
	explicit DecayModel(std::vector<double> k) : TestModel(static_cast<unsigned int>(k.size())), m_k(k) {
		m_y0.assign(k.size(), 1.0);
	}
	void rhs(double, const double * y, double * ydot) const override {
		for (unsigned int i = 0; i < n(); ++i)
			ydot[i] = -m_k[i]*y[i];
	}
	double exact(double t, unsigned int i) const override { return std::exp(-m_k[i]*(t - m_t0)); }
	std::vector<double> m_k;
};


/*! Stiff coupled system (eigenvalues -1000 /s and -1e-4 /s), w = 2 pi / day:
		y0' = -1000 (y0 - cos(w t)) - w sin(w t)
		y1' = 1000 (y0 - cos(w t)) - 1e-4 y1
	with y(0) = (1, 1): y0 = cos(w t), y1 = exp(-1e-4 t). Explicit methods would need steps below 2 ms. */
class StiffModel : public TestModel {
public:
	StiffModel() : TestModel(2) { m_y0 = { 1.0, 1.0 }; }
	static constexpr double w = 2*3.14159265358979323846/86400;
	static constexpr double k = 1e-4;
	void rhs(double t, const double * y, double * ydot) const override {
		ydot[0] = -1000*(y[0] - std::cos(w*t)) - w*std::sin(w*t);
		ydot[1] = 1000*(y[0] - std::cos(w*t)) - k*y[1];
	}
	double exact(double t, unsigned int i) const override {
		return i == 0 ? std::cos(w*t) : std::exp(-k*t);
	}
};


/*! Heat conduction in an insulated rod of length L, n finite volumes of width dx:
		dT_i/dt = a / dx^2 (T_{i-1} - 2 T_i + T_{i+1}), no flux through both ends.
	The discrete cosine mode T_i = cos(pi x_i / L), x_i = (i + 1/2) dx, is an eigenvector with the eigenvalue
	lambda = -4 a / dx^2 sin^2(pi dx / (2 L)), so T_i(t) = 20 + cos(pi x_i / L) exp(lambda t) exactly. */
class HeatRodModel : public TestModel {
public:
	HeatRodModel(unsigned int cells, double a = 1e-6, double length = 0.2) :
		TestModel(cells), m_a(a), m_dx(length/cells), m_length(length)
	{
		const double pi = 3.14159265358979323846;
		m_lambda = -4*a/(m_dx*m_dx)*std::pow(std::sin(pi*m_dx/(2*length)), 2);
		for (unsigned int i = 0; i < cells; ++i)
			m_y0[i] = exact(0, i);
	}
	void rhs(double, const double * T, double * ydot) const override {
		const unsigned int N = n();
		const double c = m_a/(m_dx*m_dx);
		for (unsigned int i = 0; i < N; ++i) {
			double left = i > 0 ? T[i - 1] : T[i];
			double right = i + 1 < N ? T[i + 1] : T[i];
			ydot[i] = c*(left - 2*T[i] + right);
		}
	}
	double exact(double t, unsigned int i) const override {
		const double pi = 3.14159265358979323846;
		return 20 + std::cos(pi*(i + 0.5)*m_dx/m_length)*std::exp(m_lambda*(t - m_t0));
	}
	double m_a, m_dx, m_length, m_lambda;
};


/*! Steps until the model's end time; returns the number of steps or -1 on a failed step. */
inline int integrate(MERIDO::IntegratorInterface & integrator, MERIDO::ModelInterface & model) {
	int steps = 0;
	while (integrator.t() < model.tEnd()) {
		if (integrator.step() != 1)
			return -1;
		++steps;
	}
	return steps;
}


/*! Records every message sent while it is the current handler. */
class MessageRecorder : public ZUL::MessageHandler {
public:
	struct Entry {
		std::string			text;
		ZUL::MessageType	type;
		std::string			functionID;
		int					verbosity;
	};
	MessageRecorder() { ZUL::MessageRouter::instance().setCurrentHandler(this); }
	~MessageRecorder() override { ZUL::MessageRouter::instance().resetToDefault(); }
	void msg(const std::string & text, ZUL::MessageType t, const char * functionID, int verboseLevel) override {
		m_entries.push_back(Entry{ text, t, functionID != nullptr ? functionID : "", verboseLevel });
	}
	/*! The first message containing text, or null. */
	const Entry * find(const std::string & text) const {
		for (const Entry & e : m_entries)
			if (e.text.find(text) != std::string::npos)
				return &e;
		return nullptr;
	}
	std::vector<Entry> m_entries;
};


/*! A fresh empty directory below the system's temporary directory, removed with the object; its name is
	unique among all processes (mkdtemp), so tests running in parallel never share one. */
class TempDir {
public:
	explicit TempDir(const std::string & name) {
		std::string pattern = (std::filesystem::temp_directory_path() / ("MERIDOTests_" + name + "_XXXXXX")).string();
		if (::mkdtemp(&pattern[0]) == nullptr)
			throw std::runtime_error("Cannot create a temporary directory from '" + pattern + "'.");
		m_path = pattern;
	}
	~TempDir() { std::error_code ec; std::filesystem::remove_all(m_path, ec); }
	std::string str() const { return m_path.string(); }
	std::string file(const std::string & name) const { return (m_path / name).string(); }
	std::filesystem::path m_path;
};

/*! The messages of an exception, oldest first. */
inline std::vector<std::string> messagesOf(const ZUL::Exception & ex) {
	std::vector<std::string> m;
	for (const auto & e : ex.messages())
		m.push_back(e.first);
	return m;
}

/*! An integrator of kind Base that does nothing: the tests drive the solver themselves, or only
	look at what the framework makes of the integrator's kind. */
template <class Base>
class IntegratorMarker : public Base {
public:
	const char * identifier() const override { return "marker"; }
	void init(MERIDO::ModelInterface *, double, const double *, MERIDO::LESInterface *, MERIDO::PrecondInterface *,
			  MERIDO::JacobianInterface *) override {}
	int step() override { return -1; }
	double t() const override { return 0; }
	double dt() const override { return 0; }
	const double * y_out(double) const override { return nullptr; }
};

} // namespace MERIDOTest

#endif // MERIDO_TestModelsH
