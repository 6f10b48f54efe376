// The room model of an FMU: the balance model built from the image in the FMU's resources.
#ifndef FMI2_RoomModelH
#define FMI2_RoomModelH

#include <string>
#include <vector>

#include "MERIDO_ModelInterface.h"

#include "RZ_RoomBalanceModel.h"

namespace FMI2 {

/*! The room's balance equations dy/dt = f(t, y, u) as a model of the solver framework, built from the image of the
	balance parameters that the export stored (RZ::BalanceModelImage): the equations, states and error weights of
	the engine's room model, without its run bookkeeping (result record, flow integrals), which the FMU does not
	keep. Integrator and linear solver come from whoever integrates it (StepModel, or the importer).
*/
class RoomModel : public MERIDO::ModelInterface {
public:
	/*! Builds the model from an image; throws ZUL::Exception for a damaged image or invalid parameters. */
	explicit RoomModel(const std::string & image);

	/*! The balance model, whose external inputs the FMU sets and whose outputs it reads. */
	RZ::RoomBalanceModel & balance() { return m_balance; }
	const RZ::RoomBalanceModel & balance() const { return m_balance; }

	// MERIDO::ModelInterface
	unsigned int n() const override { return (unsigned int)m_y0.size(); }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 10; }
	double tEnd() const override;
	CalculationResult setTime(double t) override;
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	/*! A derivative that is not finite is a recoverable error: CVODE retries with a smaller step. */
	CalculationResult ydot(double * ydot) override;
	void cacheOutputs(double, const double *) override {}
	void stepCompleted(double, const double *) override {}
	MERIDO::LESInterface * lesInterface() override { return nullptr; }
	MERIDO::IntegratorInterface * integratorInterface() override { return nullptr; }
	MERIDO::PrecondInterface * preconditionerInterface() override { return nullptr; }
	MERIDO::JacobianInterface * jacobianInterface() override { return nullptr; }
	CalculationResult calculateErrorWeights(const double * y, double * weights) override;
	bool hasErrorWeightsFunction() override { return true; }
	/*! The image of the model's run data: only its number of states, by which a saved FMU state is known to
		belong to this model (time and states are the FMU state's own). */
	std::size_t serializationSize() const override { return sizeof(double); }
	void serialize(void* & dataPtr) const override;
	/*! Throws ZUL::Exception for the image of another model. */
	void deserialize(void* & dataPtr) override;

private:
	RZ::RoomBalanceModel	m_balance;
	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	double					m_t = 0;
};

} // namespace FMI2

#endif // FMI2_RoomModelH
